from gui_states import STATES, substate_of


def rows():
    for state, panels in STATES.items():
        yield {"substate": substate_of(state), "activePanels": panels}
