// SPDX-License-Identifier: MIT
#include "examples/ExampleIndex.h"

#include "examples/ExampleIndexError.h"
#include "mazefile/NativeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ExampleIndex {
namespace {

// Reads the examples' index, a text of "key: value" lines, into a list of Example. Read fetches
// the file's bytes and Parse walks them line by line, gathering lines in one Block. A blank line
// or the end of the text makes the Block check its values, turn them into an Example and empty
// itself for the next. A broken rule throws ExampleIndexError, so one bad block means that no
// examples are returned.
[[noreturn]] void Fail(int line, const std::string& what) {
    throw ExampleIndexError(std::string(kFileName) + " line " + std::to_string(line) + ": " + what);
}

// Also drops the '\r' that a CRLF line end leaves behind. The second search cannot fail, since the
// first found a character to keep.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whole text has to be digits that fit 32 bits: "", "12x", "+1", "-1" and a number too large
// all give none.
std::optional<std::int32_t> Number(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// The cell that `text` writes as "X,Y", each a number from 0 (blanks around
// them allowed); none for any other text.
std::optional<Cell> CellNamed(std::string_view text) {
    // Split at the first comma: "1,2,3" leaves "2,3" for y, which Number refuses.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = Number(Trim(text.substr(0, comma)));
    const auto y = Number(Trim(text.substr(comma + 1)));
    if (!x || !y)
        return std::nullopt;
    return Cell{*x, *y};
}

std::optional<bool> YesNo(std::string_view text) {
    if (text == "yes")
        return true;
    if (text == "no")
        return false;
    return std::nullopt;
}

// True when `name` can only name a file in the examples' folder itself: no
// folder separator or drive, and not "." or "..".
bool PlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}

// Add refuses a key that is not listed here. A new key also needs reading in Take, or it would be
// accepted and ignored.
constexpr std::string_view kKeys[] = {
    "file",   "title", "start", "destination", "search", "distance-order", "loop-elimination",
    "region", "text"};

// The lines of one block: each key's value and the line it is on.
class Block {
  public:
    bool empty() const { return values_.empty(); }

    void Add(int line, std::string_view key, std::string_view value) {
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            Fail(line, "unknown key '" + std::string(key) + "'");
        if (values_.count(std::string(key)))
            Fail(line, "'" + std::string(key) + "' given twice");
        // Set afresh by the first key of each block, so Take need not reset it. Errors about a
        // missing key name this line.
        if (values_.empty())
            first_ = line;
        // Points into the map. Later insertions do not move a std::map's elements, so it stays
        // valid until Take clears them.
        last_ = &values_.emplace(std::string(key), Value{std::string(value), line}).first->second;
    }
    // A continuation line: more of the value above.
    void Continue(int line, std::string_view more) {
        // Null before the first key and after Take, so an indented line cannot carry on a value
        // across a blank line.
        if (!last_)
            Fail(line, "a continued line without a key above it");
        last_->text += ' ';
        last_->text += more;
    }

    Example Take() {
        Example example;
        example.file = Required("file");
        if (!PlainName(example.file))
            Fail(LineOf("file"), "'" + example.file + "' is not a file name in the folder");
        example.title = Required("title");
        example.text = Required("text");
        example.start = CellOf("start");
        example.destination = CellOf("destination");
        const std::string search = Required("search");
        // An example opens in the windows, which word only their searches.
        const auto algorithm = AlgorithmNamed(search);
        if (!algorithm || !Worded(*algorithm))
            Fail(LineOf("search"), "no search is named '" + search + "'");
        example.settings.algorithm = *algorithm;
        // Each key is paired with the member it sets, so one body checks both. A key left out
        // keeps the default of SearchSettings.
        for (const auto& [key, setting] :
             {std::pair{"distance-order", &SearchSettings::distanceOrder},
              std::pair{"loop-elimination", &SearchSettings::loopElimination}}) {
            if (!values_.count(key))
                continue;
            if (*algorithm != Algorithm::DepthFirst)
                Fail(LineOf(key), std::string(key) + " is for the depth-first search");
            const auto on = YesNo(values_.at(key).text);
            if (!on)
                Fail(LineOf(key), std::string(key) + " is yes or no");
            example.settings.*setting = *on;
        }
        if (values_.count("region")) {
            const auto region = RegionNamed(values_.at("region").text);
            if (!region)
                Fail(LineOf("region"), "region is search or whole");
            example.settings.region = *region;
        }
        // Being empty again lets Parse's loop end, and `last_` would otherwise point to a
        // destroyed value.
        values_.clear();
        last_ = nullptr;
        return example;
    }

  private:
    struct Value {
        std::string text;
        int line = 0;
    };

    // Only for a key known to be present: at() throws std::out_of_range otherwise.
    int LineOf(const std::string& key) const { return values_.at(key).line; }
    // A key with an empty value counts as missing. The reference is into `values_`, so it has to
    // be copied before Take clears them.
    const std::string& Required(const std::string& key) const {
        const auto value = values_.find(key);
        if (value == values_.end() || value->second.text.empty())
            Fail(first_, "the example has no " + key);
        return value->second.text;
    }
    Cell CellOf(const std::string& key) const {
        const auto cell = CellNamed(Required(key));
        if (!cell)
            Fail(LineOf(key), key + " is a cell X,Y, not '" + values_.at(key).text + "'");
        return *cell;
    }

    std::map<std::string, Value> values_;
    Value* last_ = nullptr;
    int first_ = 0;
};

} // namespace

std::vector<Example> Parse(std::string_view text) {
    // The UTF-8 byte order mark, which would otherwise become part of the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<Example> examples;
    Block block;
    int line = 0;
    // A block still open when the text runs out gets one more turn. That turn reads an empty line,
    // which closes the block, so the file need not end in a blank line.
    while (!text.empty() || !block.empty()) {
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counts comments and blank lines too, so that errors name the line an editor shows.
        ++line;
        const std::string_view content = Trim(raw);
        // Skipped before the test for a blank line, so a comment inside a block does not end it.
        if (content.starts_with('#'))
            continue;
        if (content.empty()) {
            // Several blank lines in a row end just one block.
            if (!block.empty())
                examples.push_back(block.Take());
        } else if (raw.front() == ' ' || raw.front() == '\t') {
            // Looks at `raw`, because Trim has already taken the indent off `content`.
            block.Continue(line, content);
        } else {
            // Only the first colon separates: "title: A: B" has the value "A: B".
            const auto colon = content.find(':');
            if (colon == std::string_view::npos)
                Fail(line, "a line that is not \"key: value\"");
            block.Add(line, Trim(content.substr(0, colon)), Trim(content.substr(colon + 1)));
        }
    }
    return examples;
}

std::vector<Example> Read(const std::filesystem::path& folder) {
    const std::filesystem::path index = folder / kFileName;
    const auto fail = [&index] {
        const std::u8string name = index.u8string();
        throw ExampleIndexError("cannot read " + std::string(name.begin(), name.end()) + ": " +
                                std::strerror(errno));
    };
    // Closes the file on each way out, exceptions included; a null pointer is not passed to
    // fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(NativeFile::Open(index, "rb"),
                                                               std::fclose);
    if (!file)
        fail();
    std::string bytes;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get()))
        bytes.append(buffer, got);
    // fread returns 0 both at the end and on an error, and only this check stops a partly read
    // index from being parsed.
    if (std::ferror(file.get()))
        fail();
    std::vector<Example> examples = Parse(bytes);
    // Parse knows no folder and leaves `path` empty. Whether the maze file exists is not checked
    // here.
    for (Example& example : examples)
        example.path = folder / example.file;
    return examples;
}

} // namespace ExampleIndex
