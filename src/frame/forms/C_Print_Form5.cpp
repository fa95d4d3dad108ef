/*
 * Builds the newer report window and gives its screens preview, spreadsheet and PDF output.
 * Preview and print clicks pass through the guard that FormCreate installs over the handlers bound
 * in the constructor. Both spreadsheet routines walk the query from the first row to the last,
 * gather titles and rows in memory and write the file in one call; one types a cell by its field
 * type, the other by how its text reads. The helper windows sit in global pointers that are set
 * for one use and cleared right after.
 */
#include "frame/forms/C_Print_Form5.h"

#include "frame/forms/U_Preview.h"
#include "frame/forms/U_RelatorioExportar.h"
#include "platform/os/Planilha.h"
#include "platform/os/Shell.h"

#include <QFileInfo>
#include <QLocale>

TF_Print_Form5 *F_Print_Form5 = nullptr;

namespace {

bool Numerico(data::TFieldType t) {
    using F = data::TFieldType;
    return t == F::ftFloat || t == F::ftCurrency || t == F::ftBCD;
}
// Kept apart from Numerico so that whole numbers are read with AsLargeInt instead of AsFloat.
bool Inteiro(data::TFieldType t) { return t == data::TFieldType::ftInteger || t == data::TFieldType::ftLargeint; }
bool Data(data::TFieldType t) { return t == data::TFieldType::ftDate || t == data::TFieldType::ftDateTime; }

// "Relatório exportado" asks before replacing a file; false: leave it.
bool PodeSobrescrever(const QString &arquivo) {
    if (!QFileInfo::exists(arquivo)) return true;
    return ui::MessageDlg("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?", ui::mtWarning,
                          ui::mbYesNo) == ui::mrYes;
}

// A value as the office suite would type the text of a cell.
QVariant ValorDoTexto(const QString &texto) {
    // The Brazilian locale is fixed here, whatever the system uses: "1.234,56" gives 1234.56 and
    // "1.234" gives 1234. A code such as "00123" also reads as a number and becomes 123, losing
    // its zeros.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    bool ok = false;
    const double n = br.toDouble(texto.trimmed(), &ok);
    if (ok) return n;
    for (const char *fmt : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        // The whole text must fit the format, so "05/03/2024" fails the first two and is taken by
        // the third, at midnight.
        const QDateTime d = QDateTime::fromString(texto.trimmed(), fmt);
        if (d.isValid()) return d;
    }
    // Text that is neither number nor date, the empty string included, goes back as it came, with
    // its outer blanks.
    return texto;
}

} // namespace

TF_Print_Form5::TF_Print_Form5(ui::TComponent *AOwner) : TF_Global_Form5(AOwner) {
    PreparaJanela(this);
    B_Visualiza = NewToolButton(this, ToolBar1, "B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo", true);
    B_Imprime = NewToolButton(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório", true);
    B_Exportar = NewToolButton(this, ToolBar1, "B_Exportar", "E&xportar", "Exportar", true);
    // Export and e-mail start hidden, and Instala wraps neither of them; a screen that shows one
    // supplies its handler.
    B_Exportar->SetVisible(false);
    B_Envia = NewToolButton(this, ToolBar1, "B_Envia", "&Envia", "Enviar E-mail", true);
    B_Envia->SetVisible(false);
    B_Sair = NewToolButton(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela", true);
    PrintDialog1 = ui::Make<ui::TPrintDialog>(this, "PrintDialog1");
    B_Visualiza->OnClick = [this](ui::TObject *s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](ui::TObject *s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](ui::TObject *s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    OnKeyPress = [this](ui::TObject *s, char &k) { FormKeyPress(s, k); };
}

void TF_Print_Form5::FormCreate(ui::TObject *) {
    ui::Application->ProcessMessages();
    // Runs after the constructor has bound both handlers, which the guard needs in order to keep
    // them.
    Instala(this, B_Visualiza, B_Imprime);
}

void TF_Print_Form5::FormKeyPress(ui::TObject *, char &Key) {
    if (Key == 13) HandleEnterKey(this, Key, true);
}

void TF_Print_Form5::B_SairClick(ui::TObject *) { Close(); }
void TF_Print_Form5::B_ConfiguraClick(ui::TObject *) { PrintDialog1->Execute(); }

void TF_Print_Form5::Preview(ui::TObject *, report::TReport *Report) {
    F_Preview = ui::CreateForm<TF_Preview>(ui::Application);
    // Frees the window and clears the global when Execute returns or throws, so the report must
    // not be needed by the window after that.
    struct Libera {
        ~Libera() { ui::FreeAndNil(F_Preview); }
    } libera;
    F_Preview->Execute(Report);
}

// Exports every field of every row with its own type, then offers to open the file. The user's
// place in the query is put back, and a failure ends in a message instead of an exception, so the
// caller cannot tell from the return whether a file was written.
void TF_Print_Form5::exportar_excel2(data::TDataSet *Query, const QString &FileName) {
    try {
        std::vector<os::ColunaPlanilha> colunas;
        for (int i = 0; i < Query->FieldCount(); ++i) {
            data::TField *f = Query->Fields(i);
            os::ColunaPlanilha c;
            c.titulo = f->DisplayLabel;
            // Only dates need a cell format; the other columns leave it empty.
            if (f->DataType() == data::TFieldType::ftDate) c.formato = "dd/mm/yyyy";
            else if (f->DataType() == data::TFieldType::ftDateTime) c.formato = "dd/mm/yyyy hh:mm:ss";
            colunas.push_back(c);
        }
        std::vector<QVariantList> linhas;
        // Taken before the loop moves the query. An empty query has no row to mark, so 0 stands in
        // and the destructor below does not go to it.
        const data::TBookmark b = Query->IsEmpty() ? 0 : Query->GetBookmark();
        Query->DisableControls();
        // Undoes the loop's effects at the end of the try block, on success or on a throw. The row
        // is restored while the controls are still disabled, so they do not follow the jump, and
        // both steps are finished before any message box opens.
        struct Volta {
            data::TDataSet *q;
            data::TBookmark b;
            ~Volta() {
                if (!q->IsEmpty() && q->BookmarkValid(b)) q->GotoBookmark(b);
                q->EnableControls();
            }
        } volta{Query, b};
        for (Query->First(); !Query->Eof(); Query->Next()) {
            QVariantList linha;
            for (int i = 0; i < Query->FieldCount(); ++i) {
                data::TField *f = Query->Fields(i);
                // Nulls are tested first, so they give an empty cell whatever the field type, not
                // a zero or a date.
                if (f->IsNull()) linha << QVariant();
                else if (Numerico(f->DataType())) linha << f->AsFloat();
                else if (Inteiro(f->DataType())) linha << f->AsLargeInt();
                else if (Data(f->DataType())) linha << f->AsDateTime();
                else linha << f->DisplayText();
            }
            linhas.push_back(linha);
        }
        os::GravaPlanilhaXLSX(FileName, colunas, linhas, QStringLiteral("Relatório"));
    } catch (const data::EAbort &) {
        // An abort is a silent cancel, so it goes on to the caller and shows no error message.
        throw;
    } catch (const std::exception &) {
        ui::MessageDlg("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.",
                       ui::mtInformation, {ui::mbOK});
        // Leaves here so that the question about opening the sheet is asked only after a
        // successful write.
        return;
    }
    if (ui::Application->MessageBox("Exportação concluída! \r\nDeseja visualizar a planilha?", ".:: Processo Concluído ::.",
                                    ui::MB_ICONQUESTION | ui::MB_YESNO) != ui::IDYES)
        return;
    if (!os::AbreNoShell(FileName))
        ui::Application->MessageBox(
            "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes softwares estão instalado!",
            ".:: Advertência ::.", ui::MB_ICONWARNING);
}

void TF_Print_Form5::exportar_excel(data::TDataSet *Query, const QString &FileName, int NumeroColunas) {
    if (!PodeSobrescrever(FileName)) return;
    // Zero or a negative count means all fields, and a larger count is cut to what the query has:
    // 12 asked of 8 fields gives 8.
    const int n = NumeroColunas <= 0 ? Query->FieldCount() : std::min(NumeroColunas, Query->FieldCount());
    std::vector<os::ColunaPlanilha> colunas;
    for (int c = 0; c < n; ++c) colunas.push_back({Query->Fields(c)->DisplayLabel, {}});
    std::vector<QVariantList> linhas;
    const ui::TCursor antes = ui::Screen->Cursor();
    ui::Screen->SetCursor(ui::crSQLWait);
    // Puts the earlier cursor back even when reading a row or writing the file throws.
    struct Cursor {
        ui::TCursor c;
        ~Cursor() { ui::Screen->SetCursor(c); }
    } cursor{antes};
    for (Query->First(); !Query->Eof(); Query->Next()) {
        QVariantList linha;
        for (int c = 0; c < n; ++c) {
            data::TField *f = Query->Fields(c);
            // The displayed text decides the cell's type, not the field's: a text field showing
            // "10,5" becomes the number 10.5.
            linha << (f->IsNull() ? QVariant() : ValorDoTexto(f->DisplayText()));
        }
        linhas.push_back(linha);
    }
    os::GravaPlanilhaXLSX(FileName, colunas, linhas, QStringLiteral("Relatório"));
    // Reached only if the write did not throw; this routine catches nothing, so errors go to the
    // caller.
    ui::MessageDlg("Relatório exportado com sucesso", ui::mtInformation, {ui::mbOK});
}

void TF_Print_Form5::exportar_pdf(report::TReport *Report, const QString &FileName) {
    if (!PodeSobrescrever(FileName)) return;
    // These settings must be in place before Print. They are not put back, so later code that
    // prints the same report object finds it still directed to this file.
    Report->DeviceType = "PDFFile";
    Report->TextFileName = FileName;
    Report->ShowPrintDialog = false;
    Report->Unprepare();
    Report->Print();
    ui::MessageDlg("Relatório exportado com sucesso", ui::mtInformation, {ui::mbOK});
}

void TF_Print_Form5::exportar_relatorio(data::TDataSet *Query, report::TReport *Report, int NumeroColunas) {
    F_RelatorioExportar = ui::CreateForm<TF_RelatorioExportar>(ui::Application);
    struct Libera {
        ~Libera() { ui::FreeAndNil(F_RelatorioExportar); }
    } libera;
    // The window gets its inputs before ShowModal starts. It only borrows the query and the
    // report; freeing it here does not free them through this routine.
    F_RelatorioExportar->Q_Registro = Query;
    F_RelatorioExportar->ppRelatorio = Report;
    F_RelatorioExportar->NumeroTotalColunas = NumeroColunas;
    F_RelatorioExportar->ShowModal();
}
