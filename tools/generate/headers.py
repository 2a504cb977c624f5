"""What the header generators share."""


def write_if_changed(path, text):
    """An untouched header rebuilds nothing."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")
