/*
 * Feeds byte strings to the parser, and in the last test files on disk to the reader, and checks
 * how each load ends. A bad header or size throws, a wrong number of lines gives no maze and one
 * message, and a bad row gives a message but still a maze. A recording notifier collects the
 * messages, so the tests check the result and the messages together.
 */
#include "mazefile/MazeFileReader.h"
#include "RecordingNotifier.h"
#include "TextMaze.h"
#include "mazefile/MazeFileError.h"
#include "mazefile/MazeFileMessages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Held as std::string so that std::vector{kRowCount} is a vector of strings, comparable with the
// notifier's messages.
const std::string kRowCount(MazeFileMessages::kRowCount);
const std::string kBadRow(MazeFileMessages::kBadRow);

// Writes the byte order mark, then two bytes for each character, which is right for ASCII only
// because the high byte is always zero: '1' becomes 00 31 in big-endian order and 31 00 in
// little-endian.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

TEST(MazeFileReaderTest, LineEndsAndByteOrderMarksReadAlike) {
    const Grid expected = GridFromPicture({"#.#", "..#"});
    // The header gives columns before rows, and a 1 is a '#' in the picture: "1,0,1," is "#.#".
    const std::string crlf = "3,2,\r\n1,0,1,\r\n0,0,1,\r\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // In the NUL case the s suffix keeps the bytes behind the \0, which a plain literal would
    // lose. Those bytes hold further line breaks, so the case would fail on its number of lines if
    // the text did not end at the NUL.
    for (const Case& c : {
             Case{"CR LF", crlf},
             Case{"LF", "3,2,\n1,0,1,\n0,0,1,\n"},
             Case{"CR", "3,2,\r1,0,1,\r0,0,1,\r"},
             Case{"mixed", "3,2,\n1,0,1,\r0,0,1,\r\n"},
             Case{"no final break", "3,2,\r\n1,0,1,\r\n0,0,1,"},
             Case{"UTF-8 mark", "\xEF\xBB\xBF" + crlf},
             Case{"UTF-16 little-endian", Utf16(crlf, false)},
             Case{"UTF-16 big-endian", Utf16(crlf, true)},
             Case{"NUL ends the text", crlf + "\0\r\n\r\ngarbage"s},
             Case{"text after the header", "3,2,what,ever\r\n1,0,1,\r\n0,0,1,\r\n"},
             Case{"values beyond the row ignored", "3,2,\r\n1,0,1,1,1,\r\n0,0,1,x\r\n"},
         }) {
        RecordingNotifier notifier;
        EXPECT_EQ(MazeFileReader::Parse(c.bytes, notifier), expected) << c.name;
        EXPECT_TRUE(notifier.messages.empty()) << c.name;
    }
}

TEST(MazeFileReaderTest, WrongNumberOfLinesRejectsTheFile) {
    // One final line break closes the last row, but a second one adds an empty line that counts as
    // a row. So the first case has three rows where the header says two, and the last has one
    // where it says none.
    for (const std::string& bytes : {"3,2,\r\n1,0,1,\r\n0,0,1,\r\n\r\n"s, "3,2,\r\n1,0,1,\r\n"s,
                                     "3,5,\r\n1,0,1,\r\n0,0,1,\r\n"s, "0,0,\r\n\r\n"s}) {
        RecordingNotifier notifier;
        EXPECT_EQ(MazeFileReader::Parse(bytes, notifier), std::nullopt) << bytes;
        EXPECT_EQ(notifier.messages, std::vector{kRowCount}) << bytes;
    }
}

// Values before the first bad one stay, and that one and the rest of its row become 0: "1,a,1,"
// loads as "#..". A value needs its closing comma, so "1,0,1" also loses its last 1. In the range
// case 2147483648 is one too many for a 32-bit int, while -2147483648 still fits and shows as '?'.
TEST(MazeFileReaderTest, BadRowIsReportedOnceAndKeepsZeroFromItsFirstBadValue) {
    struct Case {
        const char* name;
        std::string rows;
        std::vector<std::string> expected;
        std::vector<std::int32_t> badRows;
    };
    for (const Case& c : {
             Case{"last comma missing", "1,0,1\r\n1,1,1,\r\n", {"#..", "###"}, {0}},
             Case{"letter", "1,a,1,\r\n1,1,1,\r\n", {"#..", "###"}, {0}},
             Case{"two bad rows", "1,a,1,\r\n,1,1,\r\n", {"#..", "..."}, {0, 1}},
             Case{"too few values", "1,1,1,\r\n1,\r\n", {"###", "#.."}, {1}},
             Case{"empty row", "\r\n1,1,1,\r\n", {"...", "###"}, {0}},
             Case{"blank inside a value", "1, 1,1,\r\n1,1,1,\r\n", {"#..", "###"}, {0}},
             Case{"out of int range",
                  "1,2147483648,1,\r\n-2147483648,-0,1,\r\n",
                  {"#..", "?.#"},
                  {0}},
         }) {
        RecordingNotifier notifier;
        // The 99 must be gone afterwards: Parse replaces what the caller's list held and does not
        // append to it.
        std::vector<std::int32_t> badRows{99};
        const auto map = MazeFileReader::Parse("3,2,\r\n" + c.rows, notifier, &badRows);
        ASSERT_TRUE(map) << c.name;
        EXPECT_EQ(PictureOf(*map), c.expected) << c.name;
        EXPECT_EQ(notifier.messages, std::vector<std::string>(c.badRows.size(), kBadRow)) << c.name;
        EXPECT_EQ(badRows, c.badRows) << c.name;
    }
}

TEST(MazeFileReaderTest, HeaderErrorsThrowWithTheirMessage) {
    struct Case {
        std::string bytes, message;
    };
    // Without its closing comma the 2 in "3,2" does not count, so the message quotes an empty
    // value. A NUL at the very start leaves no text, which reads as an empty file.
    for (const Case& c : {
             Case{"3,2\r\n1,0,1,\r\n0,0,1,\r\n", "'' is not a valid integer value"},
             Case{"x,2,\r\n", "'x' is not a valid integer value"},
             Case{"3,+2,\r\n", "'+2' is not a valid integer value"},
             Case{"", "Error: maze file is empty."},
             Case{"\0"s + "3,1,\r\n", "Error: maze file is empty."},
         }) {
        RecordingNotifier notifier;
        try {
            MazeFileReader::Parse(c.bytes, notifier);
            // Reached only if Parse returns; without it a header that is wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << "no error for " << c.bytes;
        } catch (const MazeFileError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_TRUE(notifier.messages.empty());
    }
}

TEST(MazeFileReaderTest, EmptyMazesLoad) {
    RecordingNotifier notifier;
    EXPECT_EQ(MazeFileReader::Parse("0,0,", notifier), Grid(0, 0));
    EXPECT_EQ(MazeFileReader::Parse("2,0,\r\n", notifier), Grid(2, 0));
    EXPECT_TRUE(notifier.messages.empty());
}

// A few bytes may ask for billions of cells: such sizes are refused before
// anything is allocated.
TEST(MazeFileReaderTest, NegativeAndHugeSizesAreRefused) {
    RecordingNotifier notifier;
    // The limit is 67108864 cells. 8193 x 8192 is 67117056, over it although both sides are small,
    // and the last pair would overflow a 32-bit product.
    for (const char* header :
         {"-1,2,", "2,-1,", "67108865,1,", "1,67108865,", "8193,8192,", "2147483647,2147483647,"})
        EXPECT_THROW(MazeFileReader::Parse(std::string(header) + "\r\n0,\r\n", notifier),
                     MazeFileError)
            << header;
    EXPECT_TRUE(notifier.messages.empty());

    // The largest allowed maze: its single row holds one value, then stops.
    const auto map = MazeFileReader::Parse("67108864,1,\r\n1,\r\n", notifier);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->columns(), 67108864);
    EXPECT_EQ((*map)[0][0], 1);
    // The row ends after one of its 67108864 values, so it counts as a bad row, yet the maze still
    // loads.
    EXPECT_EQ(notifier.messages, std::vector{kBadRow});
}

TEST(MazeFileReaderTest, FilesThatCannotBeReadThrowNamingTheFile) {
    const fs::path folder = fs::temp_directory_path() / "orvanta-reader-files";
    // The folder's name is fixed, so whatever an earlier run left there has to go first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    RecordingNotifier notifier;
    for (const fs::path& path : {folder / "missing.txt", folder}) {
        try {
            MazeFileReader::Read(path.string(), notifier);
            ADD_FAILURE() << path;
        } catch (const MazeFileError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
    // Larger than any maze file: refused before it is read (a sparse file).
    const fs::path huge = folder / "huge.txt";
    // The text is a valid 1 x 1 maze and the added bytes read as NULs, which end the text, so only
    // the size can cause the refusal.
    std::ofstream(huge) << "1,1,\r\n0,\r\n";
    fs::resize_file(huge, MazeFileReader::kMaxFileBytes + 1);
    EXPECT_THROW(MazeFileReader::Read(huge.string(), notifier), MazeFileError);

    std::ofstream(folder / "ok.txt", std::ios::binary) << "2,1,\r\n1,0,\r\n";
    EXPECT_EQ(MazeFileReader::Read((folder / "ok.txt").string(), notifier),
              GridFromPicture({"#."}));
    EXPECT_TRUE(notifier.messages.empty());
    fs::remove_all(folder);
}

} // namespace
