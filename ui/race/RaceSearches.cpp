// SPDX-License-Identifier: MIT
#include "ui/race/RaceSearches.h"

#include "platform/WindowPlacement.h"
#include "ui/inspector/InspectorTools.h"
#include "ui/race/RaceSearchesForm.h"

#include <QWidget>

// Makes the race's window on first need and keeps it supplied with ends. The ends of recorded
// searches are remembered even while there is no window, so that the first one made races on the
// latest pair. From then on a recorded search goes straight to the window, and a race asked for by
// call also brings it into view.
RaceSearches::RaceSearches(const MazeModel& maze, const MazePicture& picture, QWidget& owner,
                           InspectorTools& tools)
    : QObject(&owner), maze_(maze), picture_(picture), owner_(owner), tools_(tools) {}

RaceSearchesForm& RaceSearches::Form() {
    if (!form_) {
        form_ = new RaceSearchesForm(maze_, picture_, &owner_);
        if (last_)
            form_->Race(last_->first, last_->second);
        connect(form_, &RaceSearchesForm::inspect, &tools_, &InspectorTools::InspectStep);
    }
    return *form_;
}

void RaceSearches::MenuRaceSearchesClick() {
    RaceSearchesForm& form = Form();
    // A race without ends takes those of the search the inspector shows,
    // for instance an example's, in its region.
    if (const std::optional<SearchRequest>& shown = tools_.shown(); shown && !form.hasEnds()) {
        // While there are no ends SetRegion starts no search; the Race below, given no region,
        // takes the one just chosen.
        form.SetRegion(shown->settings.region);
        form.Race(shown->start, shown->destination);
    }
    ShowBeside(form, owner_, Side::Right);
}

void RaceSearches::SearchRecorded(const Recording& recording) {
    // A record without a timeline leaves the earlier pair in place.
    if (recording.timeline())
        last_ = std::pair(recording.timeline()->start, recording.timeline()->destination);
    // The race once made follows the latest search at once, shown or not.
    if (form_ && last_)
        form_->Race(last_->first, last_->second);
}

void RaceSearches::MazeRedrawn() {
    if (form_)
        form_->MazeRedrawn();
}

bool RaceSearches::Race(Cell start, Cell destination, Region region) {
    return Shown(Form().Race(start, destination, region));
}

bool RaceSearches::Race(Cell start, Cell destination, const SearchSettings& example) {
    return Shown(Form().Race(start, destination, example));
}

bool RaceSearches::Shown(bool raced) {
    // A window just made for a refused race stays hidden.
    if (raced)
        ShowBeside(*form_, owner_, Side::Right);
    return raced;
}
