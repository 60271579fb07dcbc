// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saved/list_operations.h"
#include "saved/list_store.h"
#include "ui/Services.h"

#include <functional>
#include <optional>

namespace ui {

/// "Bewerk Opm." on a planned row, as the list window and the journal carry
/// it out: the backup of the file as read, the question with the reader's
/// remark, the row replaced by the edited line, each store step off the
/// window's thread. `backedUp` takes the backup's outcome and says whether to
/// go on; none when it said no or the reader cancelled, else the edit's outcome.
std::optional<saved::ListOutcome> EditRemark(const Services& services, saved::ListStore& store,
                                             const saved::ListState& read, const saved::EditPlan& plan,
                                             const std::function<bool(const saved::ListOutcome&)>& backedUp);

} // namespace ui
