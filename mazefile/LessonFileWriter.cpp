// SPDX-License-Identifier: MIT
#include "mazefile/LessonFileWriter.h"

#include "mazefile/LessonFileReader.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <system_error>

namespace LessonFileWriter {
namespace {

using Json = nlohmann::ordered_json;

std::string Dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The rows of `cells`, each a string of the row's characters.
std::string CellRows(const Lesson& lesson) {
    const Grid& map = lesson.map;
    // Costs of another size than the map are not indexed at all; every pathway is then written as
    // plain.
    const bool sized = lesson.costs.columns() == map.columns() && lesson.costs.rows() == map.rows();
    std::string rows;
    std::string row;
    for (std::int32_t y = 0; y < map.rows(); ++y) {
        row.clear();
        for (std::int32_t x = 0; x < map.columns(); ++x) {
            const std::int32_t value = map[x][y];
            // Checked for each cell, since the character chosen below would turn any other value
            // into a pathway.
            if (value != 0 && value != 1)
                throw MazeFileError(std::string(LessonFileReader::kErrorStart) + "row " +
                                    std::to_string(y) + ", column " + std::to_string(x) +
                                    " holds " + std::to_string(value) +
                                    ", which only a maze text file can keep.");
            const std::uint8_t cost = sized ? lesson.costs.Cost(x, y) : CostMap::kPlain;
            // The wall is tested first, so a cost stored under a wall is not written. A wall, a
            // plain pathway and one of cost 3 give "#.3".
            row += value == 1 ? '#' : cost == CostMap::kPlain ? '.' : static_cast<char>('0' + cost);
        }
        rows += (y == 0 ? "\n    " : ",\n    ") + Dumped(row);
    }
    // Without rows this is "[]"; rows of no columns are still written, each as an empty string.
    return rows.empty() ? "[]" : "[" + rows + "\n  ]";
}

} // namespace

std::string Text(const Lesson& lesson) {
    // Put together by hand so that each key and each row of cells has its own line while a value
    // such as [3, 4] stays on one; dump with an indent would spread it over several.
    std::string text =
        "{\n  \"orvanta\": 1,\n  \"columns\": " + std::to_string(lesson.map.columns()) +
        ",\n  \"rows\": " + std::to_string(lesson.map.rows()) +
        ",\n  \"cells\": " + CellRows(lesson);
    // Starts with the comma that ends the entry before it, which works because the required keys
    // above are always there.
    const auto add = [&text](const char* key, const Json& value) {
        text += ",\n  \"" + std::string(key) + "\": " + Dumped(value);
    };
    if (lesson.start)
        add("start", Json::array({lesson.start->x, lesson.start->y}));
    if (lesson.destination)
        add("destination", Json::array({lesson.destination->x, lesson.destination->y}));
    if (lesson.region)
        add("region", *lesson.region);
    if (lesson.moves)
        add("moves", *lesson.moves);
    if (lesson.search)
        add("search", *lesson.search);
    if (lesson.heuristic)
        add("heuristic", *lesson.heuristic);
    if (lesson.weight)
        add("weight", *lesson.weight);
    if (lesson.title)
        add("title", *lesson.title);
    if (lesson.text)
        add("text", *lesson.text);
    if (!lesson.otherKeys.empty()) {
        const Json others = Json::parse(lesson.otherKeys);
        for (const auto& [key, value] : others.items())
            add(key.c_str(), value);
    }
    text += "\n}\n";
    return text;
}

void Write(const std::string& path, const Lesson& lesson, ReplacingFile::Temporary temporary) {
    // The text first: a lesson that cannot be written leaves no file.
    const std::string text = Text(lesson);
    // Only the file's own errors are translated here; a MazeFileError from Text has already left
    // the function, before any file was opened.
    try {
        ReplacingFile file(path, temporary);
        file.Append(text.data(), text.size());
        // Comes after the whole text is appended, as this puts the file in place.
        file.Commit();
    } catch (const std::system_error& error) {
        throw MazeFileError(MazeFileMessages::CannotCreate(path, error.code().value()));
    }
}

} // namespace LessonFileWriter
