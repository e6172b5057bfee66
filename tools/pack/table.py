"""What content/tables/tables.py hands to the packer, and the checks that every table must pass.

`tables()` there yields one Table for each of the numbers 2 to 7:

    def tables():
        rows = [Row(None, ["role", "name", "skills", "face"])]
        for role in tsv.read(HERE / "roles.tsv"):
            number = role.integer("row")
            rows.append(Row(role, [
                Defines("role", number),
                Words(role["chinese"], role["english"]),
                Refers("skill kind", role.integer("skills")),
                Refers(PICTURE, f"hd{number + 100}.png", written=number + 100),
            ]))
        yield Table(2, rows)

A cell is a text or a number, the same in both languages, or one of Words, Defines and Refers.
"""

import re
from dataclasses import dataclass

import tsv

PICTURE = "picture"  # the sort of thing that the art defines: the name of every picture, frame and sheet

LANGUAGES = {"chinese": "zv", "english": "fzv"}  # with the prefixes of their files
PLACEHOLDER = re.compile(r"%%|%[-+0#]*\d*(?:\.\d+)?l{0,2}[diuxXfsc]")


@dataclass(frozen=True)
class Words:
    """A text in both languages."""

    chinese: str
    english: str


@dataclass(frozen=True)
class Defines:
    """Writes `key`, and says that a thing of that sort ("role", "skill kind") and key exists."""

    sort: str
    key: int | str


@dataclass(frozen=True)
class Refers:
    """Writes `written`, or else `key`, and demands that a thing of that sort and key exists."""

    sort: str
    key: int | str
    written: object = None  # any other cell


@dataclass(frozen=True)
class Row:
    """A line of a table. `source` is the record that complaints name, or None for a computed row."""

    source: tsv.Record | None
    cells: list


@dataclass(frozen=True)
class Table:
    """Row 0 comes first, and the game reads no column beyond its width."""

    number: int
    rows: list[Row]

    def file_name(self, language):
        return f"{LANGUAGES[language]}{self.number:03d}.zvk"

    def text(self, language):
        return "".join(",".join(_written(c, language) for c in row.cells) + "\n" for row in self.rows)


def text_table(path):
    """Table 1, from a source that numbers its rows itself. Numbers that it skips become empty lines."""
    rows, names = {}, set()
    for record in tsv.read(path):
        number = record.integer("row")
        if number < 0 or number in rows:
            raise record.error("row", f"{number} is negative or already taken")
        if not record["name"].isidentifier() or record["name"] in names:
            raise record.error("name", f'"{record["name"]}" is not a name or is already taken')
        names.add(record["name"])
        rows[number] = Row(record, [number, Words(record["chinese"], record["english"])])
    return Table(1, [rows.get(number, Row(None, [])) for number in range(max(rows, default=0) + 1)])


def check(tables, pictures):
    """Raises ContentError at the first thing that the game would misread or fail to find."""
    defined = {(PICTURE, name) for name in pictures}
    for table in tables:
        defined |= {(c.sort, c.key) for row in table.rows for c in row.cells if isinstance(c, Defines)}
    for table in tables:
        width = _width(table.rows[0]) if table.rows else 0
        for number, row in enumerate(table.rows):
            if _width(row, any) > width:
                raise _error(table, number, width, f"the row is wider than row 0, which has {width} fields")
            for column, cell in enumerate(row.cells):
                if problem := _problem(cell, defined):
                    raise _error(table, number, column, problem)


def _width(row, languages=all):
    """The fields that the game sees in all (or any) of the languages: it drops an empty last one."""
    if row.cells and not languages(_written(row.cells[-1], language) for language in LANGUAGES):
        return len(row.cells) - 1
    return len(row.cells)


def _written(cell, language):
    match cell:
        case Words():
            return getattr(cell, language)
        case Refers(written=None) | Defines():
            return str(cell.key)
        case Refers():
            return _written(cell.written, language)
    return str(cell)


def _problem(cell, defined):
    if isinstance(cell, int):
        return None
    if isinstance(cell, Refers) and (cell.sort, cell.key) not in defined:
        return f"there is no {cell.sort} {cell.key}"
    texts = [_written(cell, language) for language in LANGUAGES]
    for text in texts:
        if any(separator in text for separator in ",\n\r\0"):
            return f'a field cannot hold a comma or a line break: "{text}"'
        for character in text:
            # The game measures and cuts texts on the understanding that a character has one byte or three.
            if (size := len(character.encode())) in (2, 4):
                return f'"{character}" is a character of {size} bytes: "{text}"'
    chinese, english = ([p for p in PLACEHOLDER.findall(text) if p != "%%"] for text in texts)
    if chinese != english:
        return f"the placeholders differ between the languages: {chinese} and {english}"
    return None


def _error(table, number, column, problem):
    source = table.rows[number].source
    place = f"table {table.number}, row {number}, column {column}"
    return tsv.ContentError(f"{source.place()} ({place}): {problem}" if source else f"{place}: {problem}")
