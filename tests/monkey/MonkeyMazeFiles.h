// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The files the monkey opens: valid mazes of several shapes, files the reader
// rejects or reports, and oversized ones.
namespace MonkeyMazeFiles {

struct File {
    QString name;
    QByteArray text;
};

std::vector<File> All();

// A file larger than the reader takes at all, made sparse so that it costs
// no disk space.
bool WriteOversized(const QString& path);

} // namespace MonkeyMazeFiles
