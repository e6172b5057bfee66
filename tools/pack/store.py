"""Where the packer puts things: the pack's own folder, and a cache of what is slow to make."""

import hashlib
import os
import uuid


def digest(*parts):
    """A name for these texts and bytes, which changes when any of them does."""
    hashed = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hashed.update(b"%d:" % len(data) + data)
    return hashed.hexdigest()


def write_whole(path, data):
    """A reader, or another build writing the same file, never meets half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}")
    draft.write_bytes(data)
    os.replace(draft, path)


def cached(folder, key, make, *arguments):
    """The bytes of `make(*arguments)`, made only if the folder does not hold them under `key` yet."""
    path = folder / key
    if path.exists():
        return path.read_bytes()
    data = make(*arguments)
    write_whole(path, data)
    return data


class PackFolder:
    """The built pack. Its manifest tells which files are the packer's and what they were made from."""

    def __init__(self, path):
        self.path = path
        self.manifest = path / ".manifest"
        lines = self.manifest.read_text().splitlines() if self.manifest.exists() else [""]
        self.sources, self.names = lines[0], lines[1:]

    def is_made_from(self, sources):
        return self.sources == sources and all((self.path / name).exists() for name in self.names)

    def replace(self, files, sources):
        """Makes `files` (bytes by name) the packer's files in the folder, touching only what differs."""
        self._note("unfinished", {*self.names, *files})
        for name, data in files.items():
            path = self.path / name
            if not path.exists() or path.read_bytes() != data:
                write_whole(path, data)
        for stale in set(self.names) - set(files):
            (self.path / stale).unlink(missing_ok=True)
        self._note(sources, files)

    def _note(self, sources, names):
        self.sources, self.names = sources, sorted(names)
        write_whole(self.manifest, "\n".join([sources, *self.names]).encode())
