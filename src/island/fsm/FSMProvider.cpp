/*
 * Stamps each created state with the id that it was asked for by, which FSMSystem later matches
 * against its transitions.
 */
#include "island/fsm/FSMProvider.h"

#include "platform/core/Format.h"
#include "platform/core/Variant.h"

namespace brinehold {

Ref<IFSM> FSMProvider::GetState(int id) {
    const Ref<IFSM> state = CreateState(id);
    if (state) {
        state->id = id;
    }
    return state;
}

void FSMProvider::ThrowWrongClass(int id) {
    throw InvalidCastError(Format("State {0} is not of the class that was asked for.", id));
}

}  // namespace brinehold
