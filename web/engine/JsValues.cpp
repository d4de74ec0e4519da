// SPDX-License-Identifier: MIT
#include "web/engine/JsValues.h"

#include "model/search/Algorithm.h"

#include <stdexcept>

namespace JsValues {

// Converts between the engine's C++ types and JavaScript values, in both directions. Small values
// are built property by property or pushed onto arrays, while maze cells and file bytes cross in
// one block through a typed view of the module's memory. Such a view owns nothing and goes stale
// when that memory grows, so it is used up in the expression that makes it, as the target of `set`
// or the source of a copy. MazeFrom and SettingsFrom refuse input that does not fit with
// std::invalid_argument.
val String(std::string_view text) {
    return val(std::string(text));
}

val CellOf(Cell cell) {
    val pair = val::array();
    pair.call<void>("push", cell.x);
    pair.call<void>("push", cell.y);
    return pair;
}

val CellOf(const std::optional<Cell>& cell) {
    return cell ? CellOf(*cell) : val::null();
}

val Cells(const std::vector<Cell>& cells) {
    return List(cells, [](Cell cell) { return CellOf(cell); });
}

Cell CellFrom(const val& point) {
    return {point["x"].as<std::int32_t>(), point["y"].as<std::int32_t>()};
}

std::string BytesFrom(const val& bytes) {
    if (bytes.isString())
        return bytes.as<std::string>();
    // An ArrayBuffer has no `length` or elements of its own, so it is wrapped in a Uint8Array
    // sharing its bytes; any other value is taken to be such an array already.
    const val view = bytes.instanceof
        (val::global("ArrayBuffer")) ? val::global("Uint8Array").new_(bytes) : bytes;
    // The string gets its full size first, because `set` writes straight into its buffer.
    std::string copy(view["length"].as<std::size_t>(), '\0');
    val(emscripten::typed_memory_view(copy.size(), reinterpret_cast<std::uint8_t*>(copy.data())))
        .call<void>("set", view);
    return copy;
}

Grid MazeFrom(const val& maze) {
    const auto columns = maze["columns"].as<std::int32_t>();
    const auto rows = maze["rows"].as<std::int32_t>();
    const val cells = maze["cells"];
    // Multiplied as doubles, since 50000 columns by 50000 rows make 2500000000, too many for 32
    // bits but exact in a double. Equal lengths also mean that each code read below was filled by
    // the page.
    if (columns < 0 || rows < 0 ||
        cells["length"].as<double>() != static_cast<double>(columns) * static_cast<double>(rows))
        throw std::invalid_argument("the maze's cells do not fill its columns and rows");
    std::vector<std::uint8_t> codes(static_cast<std::size_t>(columns) * rows);
    val(emscripten::typed_memory_view(codes.size(), codes.data())).call<void>("set", cells);
    Grid map(columns, rows);
    // The page's cells run row by row while Grid is indexed by column first: with 3 columns, the
    // cell at x 2, y 1 is code 1 * 3 + 2 = 5.
    for (std::int32_t x = 0; x < columns; ++x) {
        std::int32_t* column = map[x];
        for (std::int32_t y = 0; y < rows; ++y)
            column[y] = codes[static_cast<std::size_t>(y) * columns + x];
    }
    return map;
}

val CellCodes(const Grid& map) {
    const std::int32_t columns = map.columns();
    std::vector<std::uint8_t> codes(static_cast<std::size_t>(columns) * map.rows());
    for (std::int32_t x = 0; x < columns; ++x) {
        const std::int32_t* column = map[x];
        for (std::int32_t y = 0; y < map.rows(); ++y) {
            const std::int32_t value = column[y];
            // Mapped to 2 rather than cast, because a cast to a byte would wrap: 256 would turn
            // into 0 and show as a pathway.
            codes[static_cast<std::size_t>(y) * columns + x] = value == 0 ? 0 : value == 1 ? 1 : 2;
        }
    }
    return TypedCopy(codes.data(), codes.size());
}

SearchSettings SettingsFrom(const val& settings) {
    SearchSettings result;
    const auto named = [&](const char* key) { return settings[key].as<std::string>(); };
    // The page words only the windows' searches (kAlgorithms).
    const std::optional<Algorithm> algorithm = AlgorithmNamed(named("algorithm"));
    if (!algorithm || !Worded(*algorithm))
        throw std::invalid_argument("unknown search \"" + named("algorithm") + "\"");
    result.algorithm = *algorithm;
    // A region left out keeps the default of SearchSettings, while one given under an unknown name
    // is refused.
    if (!settings["region"].isUndefined()) {
        const std::optional<Region> region = RegionNamed(named("region"));
        if (!region)
            throw std::invalid_argument("unknown region \"" + named("region") + "\"");
        result.region = *region;
    }
    // Both depth-first settings are on unless said otherwise, as in the
    // program's settings.
    const auto flag = [&](const char* key) {
        return settings[key].isUndefined() || settings[key].as<bool>();
    };
    result.distanceOrder = flag("distanceOrder");
    result.loopElimination = flag("loopElimination");
    return result;
}

val SettingsOf(const SearchSettings& settings) {
    val object = val::object();
    object.set("algorithm", String(NameOf(settings.algorithm)));
    object.set("region", String(NameOf(settings.region)));
    object.set("distanceOrder", settings.distanceOrder);
    object.set("loopElimination", settings.loopElimination);
    return object;
}

val ResultOf(const SearchResult& result) {
    val object = val::object();
    object.set("found", result.found);
    object.set("length", result.length());
    object.set("lengthBefore", result.lengthBefore);
    // The counts go out as doubles so that JavaScript gets ordinary numbers, exact up to 2^53.
    object.set("expanded", static_cast<double>(result.expanded));
    object.set("added", static_cast<double>(result.added));
    object.set("largestFrontier", static_cast<double>(result.largestFrontier));
    object.set("shortestLength", result.shortestLength ? val(*result.shortestLength) : val::null());
    object.set("shortest", result.shortest());
    object.set("circle", result.circle);
    object.set("path", Cells(result.path));
    return object;
}

} // namespace JsValues
