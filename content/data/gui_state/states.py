from gui_states import STATES, substate_of


def rows():
    for state in STATES:
        yield {"state": state, "defaultSubstate": substate_of(state)}
