// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QObject;

namespace ui {

/// How long a step runs before the pointer shows it is busy.
inline constexpr int BusyCursorDelayMs = 150;

/// Runs `work` on a thread kept for it and waits for it. The window's thread
/// paints meanwhile but takes no input: keys and clicks wait in the queue
/// until the work is done, as behind a window that does not answer, so no
/// second step begins; a window closed meanwhile closes after it. After
/// BusyCursorDelayMs the pointer is a busy cursor. `work` touches no widget.
/// Called on another thread than the application's, or without one, it runs
/// `work` there.
void WaitPainting(const std::function<void()>& work);

/// Whether a WaitPainting runs: a window's watch on the list waits for it
/// too, or it would take the step's own write for a change from outside.
bool StoreStepRunning();

/// Runs `then` now, or, while a WaitPainting runs, once it is done (queued
/// to `context`): what a search beside the list found is shown, and asked
/// about, after the step, not in the middle of it.
void AfterStoreSteps(QObject* context, std::function<void()> then);

/// One guarded step of the list store (a save, a delete, an edit, a merge),
/// which a slow disk holds in its syncs for seconds, run as WaitPainting runs
/// it; gives the step's result.
template <typename Step>
auto RunStoreStep(Step&& step) -> std::invoke_result_t<Step&>
{
    std::optional<std::invoke_result_t<Step&>> result;
    WaitPainting([&] { result.emplace(step()); });
    return std::move(*result);
}

} // namespace ui
