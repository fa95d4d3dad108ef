/*
 * Builds in code a form whose grid and printed report both read one query, limited to the rows of
 * the current database session. The constructor makes the query, the data source, the grid and the
 * report in that order, because the later pieces are handed pointers to the earlier ones.
 * FormCreate then fetches the company and period texts and opens the query, and those texts reach
 * the page only when the report fires its before-print handler. MostraInconsistenciasContabeis
 * runs the form's whole life through the global pointer, from creation to release.
 */
#include "frame/forms/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/K40213_QV52704.h"
#include "frame/U_Rotinas_Banco.h"

TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(ui::TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
    SetName("F_ProcessarContabilizacaoInconsistencia");
    SetCaption("Inconsistências Contábeis");
    SetBorderStyle(ui::bsSizeable);
    SetWidth(860);
    SetHeight(480);

    B_Imprime = NewToolButton(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório", true);
    B_Imprime->OnClick = [this](ui::TObject *s) { B_ImprimeClick(s); };

    // The unique_ptr members own the query, the data source and the report; the public raw
    // pointers are aliases of them and must not be deleted.
    query_ = std::make_unique<data::TQuery>();
    Q_Inconsistencia = query_.get();
    Q_Inconsistencia->Name = "Q_Inconsistencia";
    // I.* carries the whole DESCRICAO_ERRO for the report's memo, while DESCRICAO holds its first
    // 250 characters for the grid: a text of 400 characters shows 250 in the grid and goes to the
    // memo in full. The session is resolved inside the SQL, so no parameter has to be bound before
    // Open.
    Q_Inconsistencia->SQL() << "SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"
                            << "  FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO I"
                            << " WHERE I.SESSAO = vorna.sessao_atual()"
                            << " ORDER BY I.DATA, I.ESPECIE";
    source_ = std::make_unique<data::TDataSource>();
    DS_Inconsistencia = source_.get();
    DS_Inconsistencia->Name = "DS_Inconsistencia";
    DS_Inconsistencia->SetDataSet(Q_Inconsistencia);

    cxGrid1 = ui::Make<ui::TcxGrid>(this, "cxGrid1", this);
    cxGrid1->SetAlign(ui::alClient);
    cxGrid1DBTableView1 = ui::Make<ui::TcxGridDBTableView>(this, "cxGrid1DBTableView1");
    cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->SetEditing(false);
    cxGrid1DBTableView1->Footer = true;
    cxGrid1->SetActiveView(cxGrid1DBTableView1);
    struct Col { const char *name, *caption, *field; int width; };
    const Col cols[] = {{"cxGrid1DBTableView1CODIGO_EMPRESA", "Empresa", "CODIGO_EMPRESA", 60},
                        {"cxGrid1DBTableView1DATA", "Data", "DATA", 80},
                        {"cxGrid1DBTableView1CHAVE", "Chave", "CHAVE", 100},
                        {"cxGrid1DBTableView1ESPECIE", "Espécie", "ESPECIE", 90},
                        {"cxGrid1DBTableView1DOCUMENTO", "Documento", "DOCUMENTO", 100},
                        {"cxGrid1DBTableView1DESCRICAO", "Descrição", "DESCRICAO", 400}};
    // The order of the table is the order of the grid columns, and each field name must be one
    // that the query returns.
    for (const Col &c : cols) {
        auto *col = ui::Make<ui::TcxGridDBColumn>(this, c.name);
        col->SetCaption(c.caption);
        col->DataBinding()->SetFieldName(c.field);
        col->SetWidth(c.width);
        cxGrid1DBTableView1->AddColumn(col);
    }
    // The row count sits under whichever column comes first in the table above, so reordering that
    // table moves it.
    cxGrid1DBTableView1->Columns(0)->FooterKind = ui::skCount;
    cxGrid1DBTableView1->Columns(0)->FooterFormat = "Total:,0";

    // Must follow the creation of the query, whose pointer the report and its data-bound items
    // store.
    MontaRelatorio();
    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
}

// The body runs while the members still exist, so the data source lets go of the query before
// either is destroyed. The members then go in reverse order of declaration: report, data source,
// query.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    DS_Inconsistencia->SetDataSet(nullptr);
}

// Lays out the page once per form. The company and period labels start empty because their texts
// are not known until FormCreate, which runs after the constructor has installed it.
void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
    using namespace report;
    report_ = std::make_unique<TReport>();
    Relatorio = report_.get();
    Relatorio->Name = "Relatorio";
    Relatorio->ReportTitle = "Relação Inconsistências Contabilização";
    Relatorio->DataSet = Q_Inconsistencia;
    Relatorio->BeforePrint = [this](TReport *s, bool &p) { RelatorioBeforePrint(s, p); };

    TRBand *header = Relatorio->AddBand(TBandType::rbPageHeader, "ppHeaderBand1");
    header->Height = 26;
    auto *titulo = header->AddLabel("pplbTitulo", "Relação Inconsistências Contabilização", 0, 1, Relatorio->BandWidth());
    titulo->Alignment = TAlignment::taCenter;
    titulo->Font.Size = 13;
    titulo->Font.Bold = true;
    header->AddLabel("ppLabel1", "Empresa:", 0, 9, 18)->Font.Bold = true;
    pplbEmpresa = header->AddLabel("pplbEmpresa", QString(), 19, 9, 120);
    header->AddLabel("ppLabel2", "Período:", 140, 9, 16)->Font.Bold = true;
    pplbPeriodo = header->AddLabel("pplbPeriodo", QString(), 157, 9, 33);
    struct Title { const char *name, *caption; double left, width; };
    // Each column starts one unit after the end of the one before: Espécie covers 16 to 38, so
    // Documento starts at 39 and, 25 wide, ends at 64. The detail band repeats these positions and
    // widths by hand, so change both together.
    const Title titles[] = {{"ppLabel3", "Empresa", 0, 15},  {"ppLabel4", "Espécie", 16, 22},
                            {"ppLabel5", "Documento", 39, 25}, {"ppLabel6", "Descrição", 65, 70},
                            {"ppLabel7", "Data", 136, 20},   {"ppLabel8", "Chave", 157, 33}};
    for (const Title &t : titles) header->AddLabel(t.name, t.caption, t.left, 18, t.width)->Font.Bold = true;
    header->AddHorLine("ppLine1", 23, Relatorio->BandWidth());

    TRBand *detail = Relatorio->AddBand(TBandType::rbDetail, "ppDetailBand1");
    detail->Height = 5;
    detail->AddDBText("ppDBText1", Q_Inconsistencia, "CODIGO_EMPRESA", 0, 0, 15);
    detail->AddDBText("ppDBText2", Q_Inconsistencia, "ESPECIE", 16, 0, 22);
    detail->AddDBText("ppDBText3", Q_Inconsistencia, "DOCUMENTO", 39, 0, 25);
    auto *memo = detail->Add<TRMemo>("ppDBMemo1");
    memo->DataSet = Q_Inconsistencia;
    memo->DataField = "DESCRICAO_ERRO";
    memo->Left = 65;
    memo->Width = 70;
    memo->Height = 4;
    // Lets a long error text grow past the height of 4 instead of being cut to one line.
    memo->Stretch = true;
    auto *data = detail->AddDBText("ppDBText4", Q_Inconsistencia, "DATA", 136, 0, 20);
    data->Mask = "dd/mm/yyyy";
    detail->AddDBText("ppDBText5", Q_Inconsistencia, "CHAVE", 157, 0, 33);

    TRBand *footer = Relatorio->AddBand(TBandType::rbPageFooter, "ppFooterBand1");
    footer->Height = 8;
    footer->AddHorLine("ppLine2", 0, Relatorio->BandWidth(), 1);
    footer->AddLabel("ppLabel9", "Vorna - Sistemas Corporativos - RB", 0, 2);
    footer->AddLabel("ppLabel10", "Emissão:", 105, 2, 16);
    footer->AddSysData("ppSystemVariable1", TSysDataType::qrsDateTime, 122, 2, 38);
    footer->AddLabel("ppLabel11", "Pag.:", 165, 2, 10);
    footer->AddSysData("ppSystemVariable2", TSysDataType::qrsPageNumber, 176, 2, 14)->Alignment =
        TAlignment::taRightJustify;
}

// Both ends of the period are the server's current date; they are not taken from the rows listed.
// A company code that does not convert to a number reaches NomeEmpresa as 0.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::TObject *Sender) {
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = DateToStr(DataServidor().date());
    sPeriodoContabil = hoje + " a " + hoje;
    Q_Inconsistencia->Open();
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(ui::TObject *Sender) { TF_Single_Form5::FormShow(Sender); }

// Prints straight to the printer without a preview. Unprepare comes first so that Print does not
// start from an earlier preparation of the report.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::TObject *) {
    Relatorio->DeviceType = "Printer";
    Relatorio->Unprepare();
    Relatorio->Print();
}

// Copies the texts at print time, so a value put in the two string fields after FormCreate still
// reaches the page.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(report::TReport *, bool &) {
    pplbEmpresa->Caption = sEmpresaContabil;
    pplbPeriodo->Caption = sPeriodoContabil;
}

void MostraInconsistenciasContabeis() {
    F_ProcessarContabilizacaoInconsistencia =
        ui::CreateForm<TF_ProcessarContabilizacaoInconsistencia>(ui::Application);
    try {
        auto *f = F_ProcessarContabilizacaoInconsistencia;
        // Closing first makes Open run the query again even if FormCreate has already opened it,
        // so the emptiness test sees current rows.
        f->Q_Inconsistencia->Close();
        f->Q_Inconsistencia->Open();
        // With no rows the window never appears and the caller simply continues.
        if (!f->Q_Inconsistencia->IsEmpty()) f->ShowModal();
    } catch (...) {
        // Releases the form and clears the global pointer before passing the exception on, so no
        // stale pointer is left behind.
        ui::FreeAndNil(F_ProcessarContabilizacaoInconsistencia);
        throw;
    }
    ui::FreeAndNil(F_ProcessarContabilizacaoInconsistencia);
}
