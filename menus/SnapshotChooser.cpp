/*
 * Fills the window's rows from the service's list and delivers one result for each request. Show
 * stores the callback, and a failed list, Pick, NewSnapshot and Close all end in Finish, which
 * hides the window and answers.
 */
#include "menus/SnapshotChooser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/platform/SnapshotService.h"
#include "storage/CloudSaveOptions.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace ocels {

namespace {

std::string RowText(const Snapshot& s) {
    // Whole minutes only: 90000 ms shows as 1.
    const int64_t minutes = s.metadata.playedTimeMillis / 60000;
    char line[160];
    // A long description is cut to fit the buffer, and can push the minutes and progress off the
    // end.
    std::snprintf(line, sizeof line, "%s  -  %lld min played  -  progress %lld", s.metadata.description.c_str(),
                  static_cast<long long>(minutes), static_cast<long long>(s.metadata.progressValue));
    return line;
}

}  // namespace

void SnapshotChooser::Show(const std::string& titleText, Done done) {
    done_ = std::move(done);
    if (title) title->text = titleText;
    std::weak_ptr<bool> alive = alive_;
    CloudSaveOptions::Service().List([this, alive](const SnapshotListResult& r) {
        if (alive.expired()) return;
        if (!r.status.ok()) {
            Finish({Outcome::Failed, r.status.error, {}});
            return;
        }
        names_.clear();
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool used = i < r.snapshots.size();
            if (rows[i]) {
                rows[i]->gameObject().SetActive(used);
                if (used) rows[i]->label = r.snapshots[i].name + ":  " + RowText(r.snapshots[i]);
            }
            // Added even when the row's pointer is null, so that a row number and its name keep
            // the same index.
            if (used) names_.push_back(r.snapshots[i].name);
        }
        if (empty) empty->gameObject().SetActive(r.snapshots.empty());
        if (window) window->SetActive(true);
    });
}

void SnapshotChooser::Pick(int row) {
    if (row < 0 || row >= int(names_.size())) return;
    Finish({Outcome::Picked, {}, names_[size_t(row)]});
}

void SnapshotChooser::NewSnapshot() { Finish({Outcome::NewSnapshot, {}, {}}); }
void SnapshotChooser::Close() { Finish({Outcome::Closed, {}, {}}); }

void SnapshotChooser::Finish(Result result) {
    if (window) window->SetActive(false);
    // Emptied before the call, so the callback may call Show again without its new callback being
    // wiped afterwards, and a second Finish answers nobody.
    Done done = std::exchange(done_, nullptr);
    if (done) done(result);
}

}  // namespace ocels
