// SPDX-License-Identifier: MIT
#include "web/engine/EngineCatalogue.h"

#include "examples/ExampleIndex.h"
#include "model/MazeGenerator.h"
#include "model/MazeModel.h"
#include "model/SearchRegion.h"
#include "model/search/SearchDescriptor.h"
#include "model/search/TimelineRecorder.h"
#include "web/engine/JsValues.h"

#include <cstdio>
#include <memory>
#include <vector>

using emscripten::val;
using JsValues::String;

namespace EngineCatalogue {
namespace {

// Answers what the page asks without a maze, by turning C++ tables and constants into plain
// JavaScript values. The example index is read at the first call that needs it and then shared by
// `examples`, which lists its entries, and `exampleBytes`, which finds one by file name and reads
// it from disk. Searches are described from their descriptors, with two helpers turning enums into
// words; the remaining functions pass on what the model's classes define.
const std::vector<Example>& Examples() {
    // Read once: the index is built into the module and never changes.
    static const std::vector<Example> examples = ExampleIndex::Read(kExampleFolder);
    return examples;
}

const char* FrontierName(FrontierKind kind) {
    switch (kind) {
    case FrontierKind::Stack:
        return "stack";
    case FrontierKind::Queue:
        return "queue";
    case FrontierKind::TwoQueues:
        return "two-queues";
    case FrontierKind::PriorityQueue:
        return "priority-queue";
    case FrontierKind::None:
        return "none";
    }
    // The kinds listed above have all returned by now, so this only answers a value outside them;
    // with no `default`, a compiler can warn when a new kind lacks its case.
    return "";
}

const char* ValuesName(KeptValues values) {
    switch (values) {
    case KeptValues::Depth:
        return "depth";
    case KeptValues::G:
        return "g";
    case KeptValues::H:
        return "h";
    case KeptValues::GHF:
        return "ghf";
    case KeptValues::None:
        return "none";
    }
    return "";
}

} // namespace

val examples() {
    return JsValues::List(Examples(), [](const Example& example) {
        val entry = val::object();
        entry.set("file", String(example.file));
        entry.set("title", String(example.title));
        entry.set("text", String(example.text));
        entry.set("start", JsValues::CellOf(example.start));
        entry.set("destination", JsValues::CellOf(example.destination));
        entry.set("settings", JsValues::SettingsOf(example.settings));
        return entry;
    });
}

// The name is only compared with the index's entries, and the file is opened by the entry's own
// path, so a name that matches none opens nothing and gives null.
val exampleBytes(const std::string& file) {
    for (const Example& example : Examples()) {
        if (example.file != file)
            continue;
        // Closes the file on every way out; unique_ptr does not call fclose for the null pointer
        // of a failed open.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(
            std::fopen(example.path.c_str(), "rb"), &std::fclose);
        if (!in)
            return val::null();
        std::vector<std::uint8_t> bytes;
        std::uint8_t buffer[4096];
        // Only an empty block ends the loop, not a short one: 10000 bytes come as 4096, 4096 and
        // 1808, and then 0 stops it.
        while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, in.get()))
            bytes.insert(bytes.end(), buffer, buffer + got);
        // The page needs its own copy, because the vector is freed on return.
        return JsValues::TypedCopy(bytes.data(), bytes.size());
    }
    return val::null();
}

val searches() {
    val list = val::array();
    for (const Algorithm algorithm : kAlgorithms) {
        const SearchDescriptor& search = SearchDescriptor::Of(algorithm);
        val entry = val::object();
        entry.set("name", String(search.name));
        entry.set("frontier", String(FrontierName(search.frontier)));
        entry.set("values", String(ValuesName(search.values)));
        entry.set("shortest", search.shortest);
        entry.set("complete", search.complete);
        entry.set("depthLimited", search.depthLimited);
        entry.set("ownSettings", search.ownSettings);
        list.call<void>("push", entry);
    }
    return list;
}

val generators() {
    val list = val::array();
    // Listed by hand, so a new generator reaches the page only once it is added here, and the
    // array keeps this order.
    for (const auto algorithm :
         {MazeGenerator::Algorithm::RecursiveBacktracker, MazeGenerator::Algorithm::RandomizedPrim,
          MazeGenerator::Algorithm::RandomWalls, MazeGenerator::Algorithm::RecursiveDivision})
        list.call<void>("push", String(MazeGenerator::NameOf(algorithm)));
    return list;
}

val searchRegion() {
    val region = val::object();
    region.set("lastColumn", SearchRegion::kLastColumn);
    region.set("lastRow", SearchRegion::kLastRow);
    return region;
}

std::string resultMessage(bool found, std::int32_t length) {
    return MazeModel::ResultMessage(found, length);
}

std::int32_t stepLimit() {
    return TimelineRecorder::kStepLimit;
}

} // namespace EngineCatalogue
