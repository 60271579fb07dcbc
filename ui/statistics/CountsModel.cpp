// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/CountsModel.h"

#include <algorithm>


namespace ui {

namespace {

// In the order of the Column enum, which serves as the index. The assertion below guards the
// number of headers, not their order.
const char* const Headers[] = {"Kaart", "Aantal", "Aandeel", "Verwacht", "p (Holm)", "Oordeel"};
static_assert(std::size(Headers) == CountsModel::ColumnCount);

// An unmarked card gets the bare verdict; a marked one has its chance added in brackets.
QString verdictText(saved::Deviation mark, double pValue)
{
    QString verdict = saved::deviationText(mark);
    if (mark != saved::Deviation::None)
        verdict += QStringLiteral(" (") + saved::chanceInWords(pValue) + QStringLiteral(")");
    return verdict;
}

} // namespace

// 1250 has four digits and gives "8888"; zero and below count as 1 and give "8".
QString widestNumber(qsizetype upTo)
{
    return QString(QString::number(std::max<qsizetype>(upTo, 1)).size(), u'8');
}

CountsModel::CountsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void CountsModel::show(const saved::DeckStatistics& statistics, const QList<int>& order,
                       const std::array<QString, catalogue::CardCount>& names)
{
    // With as many rows as before the table only hears that its texts changed, and keeps its
    // selection and scroll position. Another number of rows needs a full reset, which must enclose
    // the assignments below.
    const bool sameRows = order.size() == m_order.size();
    if (!sameRows)
        beginResetModel();
    m_statistics = statistics;
    m_order = order;
    m_names = names;
    if (!sameRows)
        endResetModel();
    else if (!m_order.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_order.size()) - 1, ColumnCount - 1), {Qt::DisplayRole});
}

int CountsModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_order.size());
}

int CountsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Cards count from 1 and the arrays from 0: if the order starts with card 35, row 0 reads element
// 34. The row must lie within the order, which data checks first.
QString CountsModel::text(int row, int column) const
{
    const int card = m_order[row];
    const saved::CardStatistic& s = m_statistics.cards[std::size_t(card - 1)];
    switch (column) {
    case Card:
        return m_names[std::size_t(card - 1)];
    case Count:
        return QString::number(s.count);
    case Share:
        return saved::percentText(s.share);
    case Expected:
        return saved::dutchNumber(s.expected, 1);
    case PValue:
        return saved::dutchNumber(s.pValue, 4);
    default:
        return verdictText(s.mark, s.pValue);
    }
}

QVariant CountsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_order.size())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        // Words stand to the left, numbers to the right so that their digits line up.
        const bool words = index.column() == Card || index.column() == Verdict;
        return QVariant::fromValue(Qt::Alignment(words ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
    return {};
}

QVariant CountsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromLatin1(Headers[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// For 1250 readings the count is measured as "8888" and the expected count as "8888,8", matching
// the one decimal that text gives it. The p-value likewise has its four decimals.
QStringList CountsModel::widestTexts(int column, const std::array<QString, catalogue::CardCount>& names,
                                     qsizetype readings)
{
    const QString digits = widestNumber(readings);
    switch (column) {
    case Card:
        return QStringList(names.begin(), names.end());
    case Count:
        return {digits};
    case Share:
        return {saved::percentText(1.0)};
    case Expected:
        return {digits + QStringLiteral(",8")};
    case PValue:
        return {saved::dutchNumber(0.8888, 4)};
    default:
        return {verdictText(saved::Deviation::Less, 1e-12), verdictText(saved::Deviation::More, 1e-12)};
    }
}

} // namespace ui
