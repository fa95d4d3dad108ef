// Suprimentos → "Nota de Entrada…": one incoming invoice by company, book
// date and key, opened as the payables approval desk opens it (read-only) or
// for change; Suprimentos → "Notas de Entrada": the list screen with its
// commands; and the demonstration step that prints the list's rows. The
// list's "e&Doc" opens the e-document manager on the one NF-e through the
// opener registered here.
#include "erp-host/HostMenus.h"

#include "edocs/manager/U_eDoc.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDocumentos.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace host {

namespace {

// Trims the answer into valor and returns false when nothing is left, so a blank answer ends the
// caller's chain of questions at once and without a message.
bool Pergunta(const QString &rotulo, const QString &padrao, QString &valor) {
    valor = ui::InputBox(QStringLiteral("Nota de Entrada"), rotulo, padrao).trimmed();
    return !valor.isEmpty();
}

const bool menu = RegisterMenuEntry("Suprimentos", "&Nota de Entrada…", [](HostContext &, bool) {
    QString empresa, data, chave;
    if (!Pergunta(QStringLiteral("Empresa:"), QStringLiteral("1"), empresa)) return;
    if (!Pergunta(QStringLiteral("Data do livro (dd/mm/aaaa):"), QStringLiteral("14/12/2026"), data)) return;
    if (!Pergunta(QStringLiteral("Chave da nota:"), QStringLiteral("6801"), chave)) return;
    // Qt reads MM as months and mm as minutes, hence the capitals. 14/12/2026 gives 14 December
    // 2026; a day that does not exist, such as 31/02/2026, gives an invalid date, which the test
    // below turns away together with non-numeric keys.
    const QDate dia = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
    bool okEmpresa = false, okChave = false;
    const qint64 codigo = empresa.toLongLong(&okEmpresa), sequencial = chave.toLongLong(&okChave);
    if (!dia.isValid() || !okEmpresa || !okChave) {
        ui::MessageDlg(QStringLiteral("Empresa, data do livro ou chave inválida!"), ui::mtWarning, {ui::mbOK});
        return;
    }
    // Three outcomes: Cancel opens nothing, Yes passes false as the last argument of
    // AbreNotaEntrada (open for change) and No passes true (consultation only).
    const int resposta = ui::MessageDlg(QStringLiteral("Abrir a nota para alteração? (Não: somente consulta)"),
                                        ui::mtConfirmation, ui::mbYesNoCancel);
    if (resposta == ui::mrCancel) return;
    notasentrada::AbreNotaEntrada(ui::Application, codigo, dia, sequencial, resposta != ui::mrYes);
});

// The manager with its NF-e tab only, listing the one document.
void GerenciaNFe(ui::TComponent *owner, qint64 id, const QString &tela) {
    auto *f = ui::CreateForm<TF_eDoc>(owner);
    // Frees the form when the function is left, also when a step below or the modal run throws, so
    // no try block is needed here.
    struct Libera {
        TF_eDoc *f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->vIdentificador = tela;
    // The tabs are hidden before the NF-e page is made the active one, and both happen before the
    // form is shown, so the user meets just the one list.
    for (ui::TTabSheet *t : {f->TabSheetRomaneio, f->TabSheetPedido, f->TabSheetCTe, f->TabSheetViagem,
                             f->TabSheetNFSe, f->TabSheetMDFe, f->TabSheetDFe})
        t->SetTabVisible(false);
    f->PageControl1->SetActivePage(f->TabSheetNFe);
    // The primary filter is the document's key. The second condition keeps the EMPRESA parameter
    // in the text without narrowing by company: a null counts as 0 and passes, and so does company
    // 3. Dropping it would remove the parameter from the query.
    f->Q_NFe.SetSQLText(QStringLiteral(
        "SELECT N.ID_NOTA_FISCAL, N.NUMERO_NOTA, N.SERIE, N.CHAVE_ACESSO, N.SITUACAO,\n"
        "       vorna_nfe.descricao_situacao(N.SITUACAO) AS DESCRICAO_SITUACAO, N.DATA_EMISSAO,\n"
        "       N.NUMERO_PROTOCOLO, N.CODIGO_EMPRESA\n"
        "  FROM VORNA_NFE.NOTA_FISCAL N\n"
        " WHERE N.ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC) AND COALESCE(CAST(:EMPRESA AS NUMERIC), 0) >= 0"));
    // Binding in BeforeOpen gives the key again at each opening, so a refresh that closes and
    // reopens the query still lists the same document. The id is captured by value, so the handler
    // does not depend on the function's argument.
    f->Q_NFe.BeforeOpen = [id](data::TDataSet *d) {
        static_cast<data::TQuery *>(d)->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(id);
    };
    f->ShowModal();
}

// The initialiser runs at program start and hands the function over; the constant itself just
// gives the call a place at namespace scope.
const bool gerenciador = notasentrada::RegistraGerenciadorNFe(GerenciaNFe);

const bool lista = RegisterMenuEntry("Suprimentos", "Notas de &Entrada", [](HostContext &, bool modal) {
    // A modeless request reuses the list that is already on screen instead of opening a second
    // one. A modal request skips this and creates its own form, which it frees when it closes.
    if (!modal && F_NotasEntrada && F_NotasEntrada->Visible()) {
        F_NotasEntrada->Show();
        return;
    }
    auto *form = ui::CreateForm<TF_NotasEntrada>(ui::Application);
    // Show returns while the window is still open, so the form must not be freed on this path; it
    // stays with ui::Application as its owner. The modal path below frees it on both exits.
    if (!modal) {
        form->Show();
        return;
    }
    try {
        form->ShowModal();
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
});

// Fills the list without showing the form: settings and companies are opened first, then the
// company, the period and the key parameter are set, and the note query is opened last so that it
// runs with them in place.
int ListaNotas(HostContext &, const QStringList &) {
    auto *lista = ui::CreateForm<TF_NotasEntrada>(ui::Application);
    try {
        lista->Q_ConfigVorna->Open();
        lista->Q_Empresa->Open();
        lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 1);
        lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 12, 1));
        lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 31));
        lista->Q_Nota_Entrada->ParamByName(QStringLiteral("CHAVE")).SetValue(0);
        data::TQuery *q = lista->Q_Nota_Entrada;
        q->Open();
        Say(QStringLiteral("Notas de entrada da empresa 1, livro de 01/12/2026 a 31/12/2026:"));
        // In arg a positive width aligns right and a negative one left: key 6801 in width 5 prints
        // with one blank before it, and series 1 in width -2 with one blank after it.
        for (q->First(); !q->Eof(); q->Next())
            Say(QStringLiteral("  %1  %2 %3/%4  %5  %6  %7  %8")
                    .arg(q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(), 5)
                    .arg(q->FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).AsString(), 2)
                    .arg(q->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString(), 7)
                    .arg(q->FieldByName(QStringLiteral("SERIE")).AsString(), -2)
                    .arg(q->FieldByName(QStringLiteral("DESC_SITUACAO")).AsString(), -12)
                    .arg(q->FieldByName(QStringLiteral("DATA_LIVRO")).DisplayText())
                    .arg(q->FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayText(), 12)
                    .arg(q->FieldByName(QStringLiteral("NOME_CLIENTE_FORNECEDOR")).AsString()));
        Say(QStringLiteral("  %1 nota(s) na lista").arg(q->RecordCount()));
    } catch (...) {
        // The form is freed before the exception goes on, so a failed query does not leave it
        // behind for the rest of the run.
        lista->Free();
        throw;
    }
    lista->Free();
    return 0;
}

const bool demo = RegisterDemoCommand(QStringLiteral("notas-entrada"),
                                      QStringLiteral("lista as notas de entrada do período de demonstração"), ListaNotas);

} // namespace
} // namespace host
