// SPDX-License-Identifier: MIT
#include "ui/inspector/BackgroundSearch.h"

#include "model/search/PathFinder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <new>
#include <stdexcept>

// Runs a list of path searches on a pool thread and hands the outcome back through signals on this
// object's own thread. Start drops whatever is under way, wraps the work in a future and gives it
// to a new watcher. A non-null watcher_ is what busy means, so it is cleared before the outcome is
// announced. Wait turns the event loop because the outcome arrives as an event.
BackgroundSearch::BackgroundSearch(QObject* parent) : QObject(parent) {}

BackgroundSearch::~BackgroundSearch() {
    Cancel();
}

void BackgroundSearch::Start(const Grid& map, std::int32_t regionX, std::int32_t regionY,
                             std::vector<SearchRequest> requests, bool record) {
    // Read before Cancel clears watcher_: a start that supersedes a running search then emits no
    // second busyChanged(true).
    const bool was = busy();
    Cancel();
    // The thread works on its own copy: the window may change the maze
    // meanwhile.
    auto run = [map, regionX, regionY, requests = std::move(requests),
                record]() mutable -> std::shared_ptr<FinishedSearch> {
        auto search = std::make_shared<FinishedSearch>();
        search->map = std::move(map);
        search->requests = std::move(requests);
        // An exception ends the loop but keeps the results gathered so far, so with an error set
        // there can be fewer results than requests.
        try {
            for (const SearchRequest& request : search->requests)
                search->results.push_back(PathFinder::Run(search->map, regionX, regionY, request,
                                                          record ? &search->recording : nullptr));
        } catch (const std::length_error&) {
            search->error =
                QT_TRANSLATE_NOOP("BackgroundSearch", "The maze has too many cells to search.");
        } catch (const std::bad_alloc&) {
            search->error = QT_TRANSLATE_NOOP("BackgroundSearch",
                                              "There is not enough memory for this search.");
        }
        return search;
    };
    watcher_ = new QFutureWatcher<std::shared_ptr<FinishedSearch>>(this);
    auto* watcher = watcher_;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // The deletion waits for the event loop, so result() can still be read below.
        watcher->deleteLater();
        if (watcher != watcher_)
            return;
        watcher_ = nullptr;
        emit busyChanged(false);
        emit finished(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(run));
    if (!was)
        emit busyChanged(true);
}

void BackgroundSearch::Cancel() {
    if (!watcher_)
        return;
    // The thread cannot be stopped mid-search: it runs out, and its result
    // goes nowhere.
    watcher_->disconnect(this);
    // Let go by this object, the watcher now has to delete itself once its thread is done.
    connect(watcher_, &QFutureWatcherBase::finished, watcher_, &QObject::deleteLater);
    watcher_->setParent(nullptr);
    watcher_ = nullptr;
}

QString BackgroundSearch::ErrorText(const FinishedSearch& search) {
    return tr(search.error.c_str());
}

bool BackgroundSearch::Wait(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (busy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !busy();
}
