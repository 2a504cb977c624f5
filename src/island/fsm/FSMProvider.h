#pragma once

#include "island/fsm/IFSM.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// Makes the states of one kind of state machine.
class FSMProvider {
public:
    virtual ~FSMProvider() = default;

    /// None for an unknown id.
    Ref<IFSM> GetState(int id);

    /// Throws `InvalidCastError` for a state of another class.
    template <class T>
    Ref<T> GetState(int id) {
        const Ref<IFSM> state = GetState(id);
        const Ref<T> cast = RefCast<T>(state);
        if (state && !cast) {
            ThrowWrongClass(id);
        }
        return cast;
    }

protected:
    virtual Ref<IFSM> CreateState(int id) = 0;

private:
    [[noreturn]] static void ThrowWrongClass(int id);
};

}  // namespace brinehold
