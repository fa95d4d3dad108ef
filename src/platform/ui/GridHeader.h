// What a data grid's header shows besides the columns' titles: bands, a row
// of captions over runs of neighbouring columns; and, while the grid filters
// in memory, a row of filter texts under the titles.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ui {

class TCustomDBGrid;

// A band: its caption (may be empty) and the fields of its columns.
struct TGridBand {
    QString Caption;
    QStringList Fields;
};

// The grid's bands; a column of no band has an empty band over it. An empty
// list leaves the header one row of titles.
void SetGridBands(TCustomDBGrid *grid, const QList<TGridBand> &bands);
// The bands as the header shows them, left to right: each run of neighbouring
// visible columns under one band, its caption and how many columns it spans.
// Columns moved apart split their band.
QList<QPair<QString, int>> GridBandRuns(TCustomDBGrid *grid);

// In-memory filtering. While on, the header has a row of filter texts under
// the titles (clicking a column's cell asks its text, "Filtro"), and the grid
// shows only the rows read whose every filtered cell holds its column's text,
// case ignored. Off: every row shows again and the texts are forgotten.
void SetGridFiltering(TCustomDBGrid *grid, bool on);
bool GridFiltering(TCustomDBGrid *grid);
// A column's filter text (empty: no filter on the column).
void SetGridColumnFilter(TCustomDBGrid *grid, const QString &fieldName, const QString &text);
QString GridColumnFilter(TCustomDBGrid *grid, const QString &fieldName);
// The rows the filter lets through (all rows read while off), 0-based.
QList<int> GridShownRows(TCustomDBGrid *grid);
// What clicking the filter cell of the column at `visibleIndex` does.
void ClickGridFilterCell(TCustomDBGrid *grid, int visibleIndex);

} // namespace ui
