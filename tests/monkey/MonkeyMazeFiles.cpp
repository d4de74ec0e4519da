// SPDX-License-Identifier: MIT
#include "MonkeyMazeFiles.h"

#include "mazefile/MazeFileReader.h"

#include <QFile>

#include <random>

namespace MonkeyMazeFiles {
namespace {

// A maze of `columns` x `rows` with about one wall in `wallEvery` cells.
QByteArray RandomMaze(int columns, int rows, int wallEvery, unsigned seed) {
    // The numbers of mt19937 are fixed by the standard and are reduced with a plain remainder, so
    // a seed gives the same maze with every library; a standard distribution could differ.
    std::mt19937 random(seed);
    QByteArray text = QByteArray::number(columns) + ',' + QByteArray::number(rows) + ",\r\n";
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            text += random() % wallEvery == 0 ? "1," : "0,";
        text += "\r\n";
    }
    return text;
}

} // namespace

// The UTF-16 entry needs its length spelled out because its text is full of zero bytes: 6 + 8 + 8
// characters of 2 bytes make 44. fromRawData does not copy, but joining it to the byte order mark
// does, so the returned array owns its bytes.
std::vector<File> All() {
    const QByteArray example = "3,2,\r\n1,0,1,\r\n0,0,1,\r\n";
    return {
        {"example.txt", example},
        {"example-lf.txt", "3,2,\n1,0,1,\n0,0,1,\n"},
        {"region.txt", RandomMaze(21, 14, 4, 1)},
        {"open-region.txt", RandomMaze(21, 14, 12, 2)},
        {"wide.txt", RandomMaze(60, 9, 3, 3)},
        {"tall.txt", RandomMaze(4, 40, 3, 4)},
        {"large.txt", RandomMaze(300, 200, 5, 5)},
        {"odd-values.txt", "4,2,\r\n-7,0,2,0,\r\n0,2147483647,0,-2147483648,\r\n"},
        {"no-cells.txt", "0,0,"},
        {"no-rows.txt", "2,0,\r\n"},
        {"bad-rows.txt", "3,3,\r\n1,x,1,\r\n0,0\r\n,,,\r\n"},
        {"rows-missing.txt", "3,5,\r\n1,0,1,\r\n0,0,1,\r\n"},
        {"extra-line.txt", example + "\r\n"},
        {"bad-header.txt", "3,2\r\n1,0,1,\r\n0,0,1,\r\n"},
        {"negative.txt", "-3,2,\r\n1,0,1,\r\n0,0,1,\r\n"},
        {"too-many-cells.txt", "100000,100000,\r\n"},
        {"million-columns.txt", "1048576,1,\r\n0,1,0,\r\n"},
        {"empty.txt", ""},
        {"utf16.txt", QByteArray("\xFF\xFE", 2) +
                          QByteArray::fromRawData(
                              reinterpret_cast<const char*>(u"3,2,\r\n1,0,1,\r\n0,0,1,\r\n"), 44)},
    };
}

bool WriteOversized(const QString& path) {
    QFile file(path);
    // One byte past the limit is the smallest size over it. False means that the file could not be
    // opened or extended, and the caller then leaves it out of its list.
    return file.open(QIODevice::WriteOnly) && file.resize(MazeFileReader::kMaxFileBytes + 1);
}

} // namespace MonkeyMazeFiles
