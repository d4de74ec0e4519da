// SPDX-License-Identifier: MIT
#pragma once

#include "model/Cell.h"
#include "model/Grid.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shapes the engine's values take in JavaScript, in one place: cells as
// [x, y], names as the command line writes them, large data as typed
// arrays copied in one block.
namespace JsValues {

using emscripten::val;

val String(std::string_view text);
// [x, y]; null for none.
val CellOf(Cell cell);
val CellOf(const std::optional<Cell>& cell);
val Cells(const std::vector<Cell>& cells);
// The caller's {x, y}.
Cell CellFrom(const val& point);

// A JavaScript array of `items`, each written by `write`.
template <typename Item, typename Write> val List(const std::vector<Item>& items, Write write) {
    val list = val::array();
    for (const Item& item : items)
        list.call<void>("push", write(item));
    return list;
}

// A new typed array (Uint8Array, Int32Array, Float64Array ...) holding a
// copy of `count` values at `data`.
template <typename Value> val TypedCopy(const Value* data, std::size_t count) {
    return val(emscripten::typed_memory_view(count, data)).call<val>("slice");
}
// The bytes of a Uint8Array, an ArrayBuffer or a string.
std::string BytesFrom(const val& bytes);

// The caller's maze {columns, rows, cells}: a Uint8Array of 0 (pathway),
// 1 (wall) and any other value, row by row.
Grid MazeFrom(const val& maze);
// A map's cells row by row as the page draws them: 0 pathway, 1 wall, 2 any
// other value.
val CellCodes(const Grid& map);

// {algorithm, region, distanceOrder, loopElimination} with the command
// line's names; throws std::invalid_argument for a name it does not know.
SearchSettings SettingsFrom(const val& settings);
val SettingsOf(const SearchSettings& settings);
// What a search found and cost, as `record` and `compare` give it.
val ResultOf(const SearchResult& result);

} // namespace JsValues
