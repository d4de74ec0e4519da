// SPDX-License-Identifier: MIT
#pragma once

#include "model/Grid.h"
#include "model/search/Recording.h"
#include "model/search/SearchResult.h"
#include "model/search/SearchSettings.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

// Searches that ran off the window's thread: one with its record, or several
// without.
struct FinishedSearch {
    // The map they ran on, as it was then.
    Grid map;
    std::vector<SearchRequest> requests;
    // One for each request, in their order.
    std::vector<SearchResult> results;
    // The record of a single search, when asked for.
    Recording recording;
    // Why it could not run (a maze too large, memory), in the program's
    // source language; empty when it ran.
    std::string error;
};

// Runs searches on a thread of their own, so that a long one (iterative
// deepening on a large maze) leaves the window responsive. A new start
// supersedes the searches under way: their results are dropped.
class BackgroundSearch : public QObject {
    Q_OBJECT
  public:
    explicit BackgroundSearch(QObject* parent = nullptr);
    ~BackgroundSearch() override;

    // Runs `requests` in their order on a copy of `map` with its search
    // region; with `record`, records the first and only one.
    void Start(const Grid& map, std::int32_t regionX, std::int32_t regionY,
               std::vector<SearchRequest> requests, bool record);
    // Drops the search under way, if any.
    void Cancel();
    bool busy() const { return watcher_ != nullptr; }
    // Waits until the search under way has finished and been reported;
    // false after `milliseconds` without.
    bool Wait(int milliseconds);
    // Why `search` could not run, in the user's language.
    static QString ErrorText(const FinishedSearch& search);

  signals:
    void finished(std::shared_ptr<FinishedSearch> search);
    void busyChanged(bool busy);

  private:
    QFutureWatcher<std::shared_ptr<FinishedSearch>>* watcher_ = nullptr;
};
