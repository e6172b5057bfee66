"""Reads the tab-separated sources of the pack, so that every complaint can say where to look."""

from dataclasses import dataclass
from pathlib import Path


class ContentError(Exception):
    """Something in content/ that its author must mend. The text begins with the place."""


@dataclass(frozen=True)
class Record:
    """One row of a source: `record["name"]` is the text in the column headed "name"."""

    file: str
    row: int  # as an editor counts lines, the header being 1
    fields: dict[str, str]

    def place(self, column=None):
        return f"{self.file}, row {self.row}" + (f", column {column}" if column else "")

    def error(self, column, problem):
        return ContentError(f"{self.place(column)}: {problem}")

    def __getitem__(self, column):
        if column not in self.fields:
            raise self.error(column, "there is no such column")
        return self.fields[column]

    def integer(self, column, default=None):
        """The column as a whole number. An empty one gives `default`, if there is one."""
        if self[column] == "" and default is not None:
            return default
        try:
            return int(self[column])
        except ValueError:
            raise self.error(column, f'"{self[column]}" is not a whole number') from None

    def choice(self, column, meanings):
        """What the word in the column stands for, by the dictionary `meanings`."""
        if self[column] not in meanings:
            raise self.error(column, f'"{self[column]}" is not one of: {", ".join(meanings)}')
        return meanings[self[column]]


def read(path):
    """The records under the file's header. Blank lines and lines that begin with # are passed over."""
    path = Path(path)
    file = f"{path.parent.name}/{path.name}"
    header, records = None, []
    for row, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if header is None:
            header = fields
            continue
        if len(fields) > len(header):
            raise ContentError(f"{file}, row {row}: {len(fields)} fields under a header of {len(header)}")
        fields += [""] * (len(header) - len(fields))  # editors like to trim tabs from the end of a line
        records.append(Record(file, row, dict(zip(header, fields))))
    return records
