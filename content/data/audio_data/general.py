"""The music, and the sounds that many features share."""

from world import span

SOURCE = "template_audio"
MUSIC = ["music_island", "music_sea", "music_battle"]
INTERFACE = ["button", "pop", "whoosh", "error", "merge", "coin", "gem", "level_up"]
WORLD = ["cannon", "hit", "splash"]
# These come in quick runs, which a wandering pitch keeps from grating.
VARIED = {"pop", *WORLD}


def rows():
    for name in MUSIC:
        yield {"id": name, "assetId": name, "template": SOURCE, "executionType": "BGM", "levelType": "UI", "loop": True,
               "volumeRange": span(0.6), "pitchRange": span(1), "fadeInDuration": 1, "fadeOutDuration": 1}
    for name in INTERFACE + WORLD:
        yield {"id": name, "assetId": name, "template": SOURCE, "executionType": "Sound",
               "levelType": "World" if name in WORLD else "UI", "volumeRange": span(1),
               "pitchRange": span(0.92, 1.08) if name in VARIED else span(1)}
