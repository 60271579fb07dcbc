// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RemarkEdit.h"

#include "ui/StoreStep.h"

namespace ui {

std::optional<saved::ListOutcome> EditRemark(const Services& services, saved::ListStore& store,
                                             const saved::ListState& read, const saved::EditPlan& plan,
                                             const std::function<bool(const saved::ListOutcome&)>& backedUp)
{
    // The caller judges the backup's outcome first: on false nothing is asked and no row is
    // replaced.
    if (!backedUp(RunStoreStep([&store, &read] { return store.backUp(read.stamp, &read.lines); })))
        return std::nullopt;
    // The plan must hold a remark here, as it is dereferenced untested.
    const std::optional<QString> answer = services.askText(
        QStringLiteral("Bewerk Selectie:"), QStringLiteral("Max. Ongeveer 80 tekens."), *plan.remark);
    if (!answer)
        return std::nullopt;
    // The edited line is built on the calling thread; the references stay good because
    // RunStoreStep returns only after the step.
    return RunStoreStep([&store, &read, row = plan.row, line = saved::editedLine(plan, *answer)] {
        return store.replaceRow(read.stamp, row, line, &read.lines);
    });
}

} // namespace ui
