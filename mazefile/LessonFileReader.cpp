// SPDX-License-Identifier: MIT
#include "mazefile/LessonFileReader.h"

#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"
#include "mazefile/MazeFileReader.h"
#include "model/search/Algorithm.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <system_error>
#include <utility>

namespace LessonFileReader {
namespace {

// Keeps the keys in the order the file gives them, so that the keys kept
// for a later version are written back in their order.
using Json = nlohmann::ordered_json;

// The top-level keys that Parse and its helpers read. Parse gathers every other key into
// otherKeys, so a key that is read here but not listed would also be kept there, and the writer
// would put it out twice.
constexpr std::array<std::string_view, 13> kKnownKeys{
    "orvanta", "columns", "rows",   "cells",     "start", "destination", "region",
    "moves",   "search",  "weight", "heuristic", "title", "text"};
constexpr std::array<std::string_view, 4> kHeuristics{"manhattan", "euclidean", "octile",
                                                      "chebyshev"};
// The searches a lesson may name beyond those the program runs now: a lesson
// written for them still opens, and the program runs its own choice.
constexpr std::array<std::string_view, 3> kComingSearches{"dijkstra", "ida-star", "jump-point"};
// Both bounds are allowed themselves: a weight of exactly 1 or 5 passes.
constexpr double kLightestWeight = 1.0;
constexpr double kHeaviestWeight = 5.0;

// Being noreturn matters to the callers: after a failed check they go on to dereference an
// iterator or an optional without an else branch.
[[noreturn]] void Refuse(const std::string& what) {
    throw MazeFileError(std::string(kErrorStart) + what);
}

std::string Quoted(std::string_view key) {
    return '"' + std::string(key) + '"';
}

// The value as the file shows it, cut short when it is long.
std::string Shown(const Json& value) {
    // With the replace handler, dump substitutes bytes that are not valid UTF-8 instead of
    // throwing, so building an error message does not fail with another error.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr std::size_t kLongest = 40;
    // Counted in bytes before the dots: a text of 40 is shown whole, one of 41 becomes its first
    // 40 and "...".
    if (text.size() > kLongest)
        text = text.substr(0, kLongest) + "...";
    return text;
}

[[noreturn]] void RefuseValue(std::string_view key, const Json& value, const std::string& wanted) {
    Refuse(Quoted(key) + " is " + Shown(value) + ", not " + wanted + ".");
}

// A JSON integer as a 64-bit one, the ones too large for it as its largest.
std::optional<std::int64_t> WholeNumber(const Json& value) {
    // Asked first because nlohmann's is_number_integer is also true for unsigned numbers, and a
    // large one would turn negative in the conversion. So 2^63 becomes 2^63 - 1, which the
    // callers' range checks then meet as a large number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
        return number > static_cast<std::uint64_t>(kLargest) ? kLargest
                                                             : static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    // Numbers written with a fraction or exponent end here, so 4.0 is not a whole number, and
    // neither is an integer too long for 64 bits, which nlohmann reads as floating point.
    return std::nullopt;
}

// The reference points into `file`, so it holds only while that value lives and is not changed.
const Json& Required(const Json& file, std::string_view key) {
    const auto found = file.find(key);
    if (found == file.end())
        Refuse("the key " + Quoted(key) + " is missing.");
    return *found;
}

// A number beyond 64 bits signed comes back as the largest one, so callers still have to check the
// range.
std::int64_t RequiredNumber(const Json& file, std::string_view key) {
    const Json& value = Required(file, key);
    const std::optional<std::int64_t> number = WholeNumber(value);
    if (!number)
        RefuseValue(key, value, "a whole number");
    return *number;
}

// One of `names`, or a name `accepted` accepts.
template <typename Accepts>
std::string NameOf(const Json& value, std::string_view key, Accepts accepted,
                   const std::string& wanted) {
    // The kind is tested first, since get_ref throws nlohmann's own type error for a value that is
    // not a string.
    if (!value.is_string() || !accepted(value.get_ref<const std::string&>()))
        RefuseValue(key, value, wanted);
    return value.get<std::string>();
}

// Fills the map and the costs in place, so both must already have the size the file states; Parse
// creates them just before the call.
void ReadCells(const Json& file, Lesson& lesson) {
    const Json& cells = Required(file, "cells");
    const std::int32_t columns = lesson.map.columns();
    const std::int32_t rows = lesson.map.rows();
    if (!cells.is_array())
        RefuseValue("cells", cells, "a list of rows, one string each");
    // Checked before the loop, which indexes `cells` up to `rows`. A maze of 0 rows needs an empty
    // list.
    if (cells.size() != static_cast<std::size_t>(rows))
        Refuse("\"cells\" has " + std::to_string(cells.size()) + " rows, but \"rows\" is " +
               std::to_string(rows) + ".");
    for (std::int32_t y = 0; y < rows; ++y) {
        const Json& row = cells[static_cast<std::size_t>(y)];
        const std::string where = "\"cells\" row " + std::to_string(y);
        if (!row.is_string())
            Refuse(where + " is " + Shown(row) + ", not a string.");
        const std::string& text = row.get_ref<const std::string&>();
        // Every character up to the row's length is looked at first, so that
        // a character outside the ASCII set, which takes more than one byte,
        // is named where it stands and not as a row of the wrong length.
        const std::size_t looked = std::min(text.size(), static_cast<std::size_t>(columns) + 1);
        // With 3 columns, the row "..é" has 4 bytes; all 4 are looked at, and the first byte of é
        // is refused at column 2, before the length check could complain of 4 cells.
        for (std::size_t x = 0; x < looked; ++x) {
            const char c = text[x];
            if (c == '#' || c == '.' || (c >= '2' && c <= '9'))
                continue;
            // Spaces, control characters and bytes of 0x80 and up are not printable here, whether
            // char is signed or not, and the message calls them "a character" instead of showing
            // them.
            const bool printable = c > ' ' && c <= '~';
            Refuse(where + ", column " + std::to_string(x) + ": " +
                   (printable ? "'" + std::string(1, c) + "'" : std::string("a character")) +
                   " is not a wall (#), a pathway (.) or a cost from 2 to 9.");
        }
        if (text.size() != static_cast<std::size_t>(columns))
            Refuse(where + " has " + std::to_string(text.size()) + " cells, but \"columns\" is " +
                   std::to_string(columns) + ".");
        // By now the row has the right length and only allowed characters. '#' and '.' sort below
        // '2', so the comparison further down picks out the digits: '7' gives a pathway, 0 in the
        // map, with a cost of 7.
        for (std::int32_t x = 0; x < columns; ++x) {
            const char c = text[static_cast<std::size_t>(x)];
            lesson.map[x][y] = c == '#' ? 1 : 0;
            if (c >= '2')
                lesson.costs.Set(x, y, static_cast<std::uint8_t>(c - '0'));
        }
    }
}

// Must run after ReadCells, because it looks the cell up in the map to refuse a wall. A missing
// key gives nullopt, but a key that is present with null is refused like any other wrong value.
std::optional<Cell> ReadCell(const Json& file, std::string_view key, const Grid& map) {
    const auto found = file.find(key);
    if (found == file.end())
        return std::nullopt;
    const Json& value = *found;
    std::optional<std::int64_t> x;
    std::optional<std::int64_t> y;
    if (value.is_array() && value.size() == 2) {
        x = WholeNumber(value[0]);
        y = WholeNumber(value[1]);
    }
    // One test covers a value that is no list, a list of another length and an entry that is not a
    // whole number, since each leaves x or y empty.
    if (!x || !y)
        RefuseValue(key, value, "[column, row]");
    // Compared as 64-bit numbers, before the narrowing to 32 bits below and before the map is
    // indexed.
    if (*x < 0 || *y < 0 || *x >= map.columns() || *y >= map.rows())
        Refuse(Quoted(key) + " " + Shown(value) + " is outside the " +
               std::to_string(map.columns()) + " x " + std::to_string(map.rows()) + " maze.");
    const Cell cell{static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)};
    if (map[cell.x][cell.y] != 0)
        Refuse(Quoted(key) + " " + Shown(value) + " is on a wall.");
    return cell;
}

std::optional<std::string> ReadString(const Json& file, std::string_view key) {
    const auto found = file.find(key);
    if (found == file.end())
        return std::nullopt;
    if (!found->is_string())
        RefuseValue(key, *found, "a string");
    return found->get<std::string>();
}

void ReadChoices(const Json& file, Lesson& lesson) {
    // The returned test keeps a reference to `names`, so the list must outlive it; the lists
    // passed here are constants of this file.
    const auto in = [](auto& names) {
        return [&names](const std::string& name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
    };
    if (const auto found = file.find("region"); found != file.end())
        lesson.region = NameOf(
            *found, "region", [](const std::string& name) { return RegionNamed(name).has_value(); },
            "\"search\" or \"whole\"");
    if (const auto found = file.find("moves"); found != file.end()) {
        const std::optional<std::int64_t> moves = WholeNumber(*found);
        // An empty optional equals neither 4 nor 8, so a value that is not a whole number is
        // refused here too and the dereference below has a value.
        if (moves != 4 && moves != 8)
            RefuseValue("moves", *found, "4 or 8");
        lesson.moves = static_cast<int>(*moves);
    }
    if (const auto found = file.find("search"); found != file.end())
        lesson.search = NameOf(
            *found, "search",
            [&](const std::string& name) {
                // Names from kComingSearches pass as well and are stored as written, so whoever
                // uses lesson.search must expect a name that AlgorithmNamed does not know.
                return AlgorithmNamed(name).has_value() || in(kComingSearches)(name);
            },
            "the name of a search (\"breadth-first\", \"a-star\", ...)");
    if (const auto found = file.find("heuristic"); found != file.end())
        lesson.heuristic = NameOf(*found, "heuristic", in(kHeuristics),
                                  "\"manhattan\", \"euclidean\", \"octile\" or \"chebyshev\"");
    if (const auto found = file.find("weight"); found != file.end()) {
        // The kind comes first, as get<double> throws for a string. An integer such as 3 is
        // accepted and stored as 3.0.
        if (!found->is_number() || found->get<double>() < kLightestWeight ||
            found->get<double>() > kHeaviestWeight)
            RefuseValue("weight", *found, "a number from 1 to 5");
        lesson.weight = found->get<double>();
    }
    lesson.title = ReadString(file, "title");
    lesson.text = ReadString(file, "text");
}

// The text after nlohmann's "[json.exception.parse_error.101] ".
std::string ParseErrorDetail(const char* what) {
    const std::string_view text(what);
    const std::size_t end = text.find("] ");
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

} // namespace

// The extension alone decides, whatever the bytes are, and is compared with case. Otherwise the
// first character that is not white space counts; an empty or blank text is no lesson.
bool IsLesson(std::string_view path, std::string_view firstBytes) {
    if (path.size() >= kExtension.size() &&
        path.substr(path.size() - kExtension.size()) == kExtension)
        return true;
    const std::size_t first = firstBytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && firstBytes[first] == '{';
}

Lesson Parse(std::string_view bytes) {
    Json file;
    // Values nested deeper are refused while they are read: writing a value
    // out again is recursive, and a file nested a million levels deep would
    // overflow the stack.
    constexpr int kDeepest = 100;
    struct TooDeep {};
    try {
        // The parser calls this as it meets values. Throwing is what stops it: returning false
        // would only drop the value and read on.
        file = Json::parse(bytes.begin(), bytes.end(), [](int depth, Json::parse_event_t, Json&) {
            if (depth > kDeepest)
                throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        Refuse("its values nest more than " + std::to_string(kDeepest) + " levels deep.");
    } catch (const Json::parse_error& error) {
        Refuse("it is not JSON: " + ParseErrorDetail(error.what()));
    } catch (const std::bad_alloc&) {
        throw MazeFileError(std::string(kErrorStart) + "not enough memory to read it.", true);
    }
    if (!file.is_object())
        Refuse("it holds " + Shown(file) + ", not an object of keys.");

    // Checked before the other keys, so a file of another version is refused for its version and
    // not for a key that differs.
    const std::int64_t version = RequiredNumber(file, "orvanta");
    if (version != 1)
        Refuse("\"orvanta\" is " + std::to_string(version) +
               ": this program reads lesson files of version 1.");
    const std::int64_t columns = RequiredNumber(file, "columns");
    const std::int64_t rows = RequiredNumber(file, "rows");
    // SizeRefused's text has its "Error: " cut off below, because Refuse puts its own start in
    // front.
    constexpr std::int64_t kMax = MazeFileReader::kMaxCells;
    // Compared one by one first, so that the product cannot overflow.
    if (columns < 0 || rows < 0 || columns > kMax || rows > kMax || columns * rows > kMax)
        Refuse("\"columns\" and \"rows\": " + MazeFileMessages::SizeRefused(columns, rows, kMax)
                                                  .substr(std::string_view("Error: ").size()));

    Lesson lesson;
    try {
        lesson.map = Grid(static_cast<std::int32_t>(columns), static_cast<std::int32_t>(rows));
        // Has the map's size from the start; ReadCells sets only the cells with a digit and leaves
        // the rest as constructed.
        lesson.costs = CostMap(lesson.map.columns(), lesson.map.rows());
        ReadCells(file, lesson);
    } catch (const std::bad_alloc&) {
        throw MazeFileError(MazeFileMessages::NoMemory(columns, rows), true);
    }
    lesson.start = ReadCell(file, "start", lesson.map);
    lesson.destination = ReadCell(file, "destination", lesson.map);
    ReadChoices(file, lesson);

    // Comes last because it moves the unknown values out of `file`. A top-level "note" ends up in
    // otherKeys, while "title" does not.
    Json others = Json::object();
    for (auto& [key, value] : file.items())
        if (std::find(kKnownKeys.begin(), kKnownKeys.end(), key) == kKnownKeys.end())
            others[key] = std::move(value);
    // With no unknown keys the string stays empty rather than "{}", which is what the writer tests
    // for.
    if (!others.empty())
        lesson.otherKeys = others.dump(-1, ' ', false, Json::error_handler_t::replace);
    return lesson;
}

Lesson Read(const std::string& path) {
    const MazeFileReader::Bytes bytes = MazeFileReader::ReadBytes(path);
    return Parse(std::string_view(bytes.data(), bytes.size()));
}

std::optional<Lesson> ReadEither(const std::string& path, Notifier& notifier,
                                 std::vector<std::int32_t>* badRows) {
    // Read once: the same bytes serve to tell the format and to parse it.
    const MazeFileReader::Bytes bytes = MazeFileReader::ReadBytes(path);
    const std::string_view text(bytes.data(), bytes.size());
    if (IsLesson(path, text))
        return Parse(text);
    // Only this branch uses `notifier` and `badRows`; a lesson file reports its faults by
    // throwing.
    std::optional<Grid> map = MazeFileReader::Parse(text, notifier, badRows);
    if (!map)
        return std::nullopt;
    Lesson lesson;
    // The costs take their size from the map, so they are made before the map is moved away.
    lesson.costs = CostMap(map->columns(), map->rows());
    lesson.map = std::move(*map);
    return lesson;
}

} // namespace LessonFileReader
