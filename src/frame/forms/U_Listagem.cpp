/*
 * Builds a printed listing from the columns of a grid on the screen. Each entry point first
 * reduces its grid or table view to a list of ColunaListagem; Constroi then binds the dataset and
 * Monta places a title and a data text per column in the two bands that the constructor created. A
 * null grid or one without a dataset leaves the report as it was. Monta may turn the page to
 * landscape, and it records in ColunasOmitidas the titles that found no room.
 */
#include "frame/forms/U_Listagem.h"

#include "platform/data/Data.h"

TF_Listagem *F_Listagem = nullptr;
TF_Listagem5 *F_Listagem5 = nullptr;

namespace {

// Maps the screen's alignment to the report's; whatever is neither right nor centre becomes left.
report::TAlignment Alinhamento(ui::TAlignment a) {
    switch (a) {
    case ui::taRightJustify: return report::TAlignment::taRightJustify;
    case ui::taCenter: return report::TAlignment::taCenter;
    default: return report::TAlignment::taLeftJustify;
    }
}

// Decides which columns the type-based listings push to the right; a type not named here does not
// count as a number.
bool NumeroDeGrade(data::TFieldType t) {
    using F = data::TFieldType;
    return t == F::ftInteger || t == F::ftLargeint || t == F::ftFloat || t == F::ftCurrency || t == F::ftBCD;
}

// Room left blank at the right of each column, in millimetres.
constexpr double kEspacoEntreColunas = 1.5;

// One label and one data text per column, left to right; the page turns to
// landscape once for the first column that does not fit in portrait, and a
// column that fits in neither is left out.
void Monta(report::TReport &rep, report::TRBand *cabecalho, report::TRBand *detalhe, data::TDataSet *ds,
           const std::vector<ColunaListagem> &colunas, const std::vector<report::TRItem *> &rodape,
           QStringList &omitidas) {
    using namespace report;
    // Emptied first, so the list describes this run only.
    omitidas.clear();
    double left = 0;
    int n = 0;
    for (const ColunaListagem &c : colunas) {
        // Counts the columns left out too, so the number in an item's name is the column's place
        // in the list and not on the paper.
        ++n;
        const double w = PixelsToMM(c.largura);
        auto *label = cabecalho->AddLabel(QString("QRLabelColuna%1").arg(n), c.titulo, left, 1, w);
        label->AutoSize = false;
        label->Font.Bold = true;
        label->Font.Size = 8;
        label->Transparent = true;
        label->Alignment = c.alinhamentoTitulo;
        auto *texto = detalhe->AddDBText(QString("QRDBTextColuna%1").arg(n), ds, c.campo, left, 0, w);
        texto->Font.Size = 8;
        texto->Alignment = c.alinhamento;
        // The fit is tested with the full column width. With left at 180 and w at 30 the right
        // edge is 210, which overruns a 190 mm band and turns the page. The orientation test lets
        // this happen once, so the footer items are shifted a single time; columns already placed
        // keep their positions.
        if (texto->Right() > rep.BandWidth() && rep.Page.Orientation == TOrientation::poPortrait) {
            rep.Page.Orientation = TOrientation::poLandscape;
            for (TRItem *i : rodape) i->Left += kDeslocamentoPaisagem;
        }
        // Tested again because the band may have become wider just above. A column dropped here
        // does not advance left, so a narrower one after it can still take the space.
        if (texto->Right() > rep.BandWidth()) {
            omitidas << c.titulo;
            cabecalho->Remove(label);
            detalhe->Remove(texto);
            continue;
        }
        // A text longer than its column is cut short of the next one.
        if (w > 2 * kEspacoEntreColunas) {
            label->Width = w - kEspacoEntreColunas;
            texto->Width = w - kEspacoEntreColunas;
        }
        // Advances by the full width, not the shortened one, which is what leaves the gap blank.
        left += w;
    }
}

report::TRBand *Cabecalho(report::TReport &rep) {
    auto *b = rep.AddBand(report::TBandType::rbColumnHeader, "ColumnHeaderBand1");
    b->Height = 6;
    return b;
}

report::TRBand *Detalhe(report::TReport &rep) {
    auto *b = rep.AddBand(report::TBandType::rbDetail, "DetailBand1");
    b->Height = 4.5;
    return b;
}

// Accepts a grid with no data source; the callers take the null result as nothing to print.
data::TDataSet *DataSetDe(data::TDataSource *s) { return s ? s->DataSet() : nullptr; }

// The listing of either page from its columns; the footer items are those that
// move when the page turns to landscape.
template <class Listagem>
void Constroi(Listagem &rep, data::TDataSet *ds, const std::vector<ColunaListagem> &colunas) {
    rep.DataSet = ds;
    Monta(rep, rep.ColumnHeaderBand1, rep.DetailBand1, ds, colunas,
          {rep.QRLabel5, rep.QRSysData1, rep.QRLabel6, rep.QRSysData2}, rep.ColunasOmitidas);
}

// A data grid's columns: TF_Listagem takes the visible ones with the
// column's alignment, TF_Listagem5 all of them aligned by the field's type.
std::vector<ColunaListagem> ColunasDaGrade(ui::TDBGrid *grid, data::TDataSet *ds, bool soVisiveisComAlinhamento) {
    // ds must not be null: the type-based branch looks fields up in it, and both callers check it
    // first.
    std::vector<ColunaListagem> colunas;
    for (int i = 0; i < grid->Columns()->Count(); ++i) {
        ui::TColumn *c = grid->Columns()->Items(i);
        if (soVisiveisComAlinhamento && !c->Visible()) continue;
        ColunaListagem col;
        col.titulo = c->Title()->Caption();
        col.campo = c->FieldName();
        col.largura = c->Width();
        if (soVisiveisComAlinhamento) {
            col.alinhamento = Alinhamento(c->Alignment());
        } else if (data::TField *f = ds->FindField(c->FieldName()); f && NumeroDeGrade(f->DataType())) {
            // Title and data are aligned together here. A column whose field is missing from the
            // dataset keeps the left default.
            col.alinhamento = col.alinhamentoTitulo = report::TAlignment::taRightJustify;
        }
        colunas.push_back(col);
    }
    return colunas;
}

} // namespace

TF_Listagem::TF_Listagem() {
    ColumnHeaderBand1 = Cabecalho(*this);
    DetailBand1 = Detalhe(*this);
    QRShape1->Enabled = false;
    QRShape2->Enabled = false;
}

void TF_Listagem::CriaRelatorio(ui::TDBGrid *grid) {
    data::TDataSet *ds = grid ? DataSetDe(grid->DataSource()) : nullptr;
    if (ds) Constroi(*this, ds, ColunasDaGrade(grid, ds, true));
}

TF_Listagem5::TF_Listagem5() {
    DetailBand1 = Detalhe(*this);
    ColumnHeaderBand1 = Cabecalho(*this);
    QRShape2->Enabled = false;
    ShapeRodape->Enabled = false;
}

void TF_Listagem5::CriaRelatorio(ui::TDBGrid *grid) {
    data::TDataSet *ds = grid ? DataSetDe(grid->DataSource()) : nullptr;
    if (ds) Constroi(*this, ds, ColunasDaGrade(grid, ds, false));
}

void TF_Listagem5::CriaRelatorio(ui::TcxGridDBTableView *view) { DaVisao(view, false); }
void TF_Listagem5::CriaRelatorioBandas(ui::TcxGridDBTableView *view) { DaVisao(view, true); }

// Shared by both table view entries, which differ only in whether hidden columns are skipped.
void TF_Listagem5::DaVisao(ui::TcxGridDBTableView *view, bool soVisiveis) {
    data::TDataSet *ds = view ? DataSetDe(view->DataSource()) : nullptr;
    if (!ds) return;
    std::vector<ColunaListagem> colunas;
    for (int i = 0; i < view->ColumnCount(); ++i) {
        ui::TcxGridDBColumn *c = view->Columns(i);
        if (soVisiveis && !c->Visible()) continue;
        ColunaListagem col;
        col.titulo = c->Caption();
        col.campo = c->DataBinding()->FieldName();
        col.largura = c->Width();
        data::TField *f = ds->FindField(col.campo);
        // Here texts and date-times go to the right along with the numbers; a type outside the
        // test, or a field that is not found, stays on the left.
        if (f && (NumeroDeGrade(f->DataType()) || f->DataType() == data::TFieldType::ftString ||
                  f->DataType() == data::TFieldType::ftDateTime))
            col.alinhamento = col.alinhamentoTitulo = report::TAlignment::taRightJustify;
        colunas.push_back(col);
    }
    Constroi(*this, ds, colunas);
}
