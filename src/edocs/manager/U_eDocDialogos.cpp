/*
 * Builds three small dialogs in code: one passes a cancellation's justification to the manager,
 * one edits a text column of an invoice or MDF-e row, and one makes the user type the expected
 * note number. The first two share a layout helper for their memo and buttons. All report through
 * the modal result, mrOk when accepted and mrCancel when left by button. The text editor must be
 * loaded through Edita or EditaMDFe before it is confirmed, because its UPDATE uses the table,
 * column, key and id stored there.
 */
#include "edocs/manager/U_eDocDialogos.h"

#include "edocs/manager/U_eDoc.h"

using namespace ui;

namespace {

// A dialog of one memo over its "&OK" and "&Sair" buttons.
void MontaMemo(TForm *f, const QString &nome, const QString &caption, const QString &nomeMemo, int topo, TMemo *&memo,
               TButton *&ok, TButton *&sair) {
    f->SetName(nome);
    f->SetCaption(caption);
    f->Position = poScreenCenter;
    f->SetBounds(0, 0, 420, 220);
    memo = Make<TMemo>(f, nomeMemo, f);
    // The height makes up for the top, so the memo always ends at 146, ten above the buttons: a
    // top of 26 gives 120, a top of 8 gives 138.
    memo->SetBounds(8, topo, 396, 146 - topo);
    ok = Make<TButton>(f, QStringLiteral("btnOK"), f);
    ok->SetCaption(QStringLiteral("&OK"));
    ok->SetBounds(236, 156, 80, 26);
    sair = Make<TButton>(f, QStringLiteral("btnSair"), f);
    sair->SetCaption(QStringLiteral("&Sair"));
    sair->SetBounds(324, 156, 80, 26);
}

} // namespace

TF_eDocCancelamento::TF_eDocCancelamento(TComponent *AOwner, TF_eDoc *manager) : TForm(AOwner), manager_(manager) {
    MontaMemo(this, QStringLiteral("F_eDocCancelamento"), QStringLiteral("Cancelamento"),
              QStringLiteral("MemoJustificativaCancelamento"), 26, MemoJustificativaCancelamento, btnOK, btnSair);
    auto *l = Make<TLabel>(this, QStringLiteral("lblJustificativa"), this);
    l->SetCaption(QStringLiteral("Justificativa"));
    l->SetBounds(8, 8, 100, 15);
    btnOK->OnClick = [this](TObject *) {
        if (manager_)
            manager_->dadosCancelamento(MemoJustificativaCancelamento->Text().trimmed(), QString(), imprime, 0, 0, true);
        SetModalResult(mrOk);
    };
    btnSair->OnClick = [this](TObject *) {
        // Leaving also informs the manager, with an empty text and false as the last argument,
        // which is what tells it apart from a confirmation.
        if (manager_) manager_->dadosCancelamento(QString(), QString(), imprime, 0, 0, false);
        SetModalResult(mrCancel);
    };
}

TF_eDocObservacao::TF_eDocObservacao(TComponent *AOwner) : TForm(AOwner) {
    MontaMemo(this, QStringLiteral("F_eDocObservacao"), QStringLiteral("Observações"), QStringLiteral("MemoObservacoes"),
              8, MemoObservacoes, btnOK, btnSair);
    btnOK->OnClick = [this](TObject *) {
        data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
        // the table and columns are the dialog's own, never typed
        db->Execute(QStringLiteral("UPDATE %1 SET %2 = $1 WHERE %3 = $2").arg(tabela_, coluna_, chave_),
                    {MemoObservacoes->Text(), id_});
        db->Commit();
        SetModalResult(mrOk);
    };
    btnSair->OnClick = [this](TObject *) { SetModalResult(mrCancel); };
}

void TF_eDocObservacao::Carrega(const QString &tabela, const QString &coluna, const QString &chave, qint64 id) {
    // The target is remembered for the OK button, which writes back to the same row and column
    // that are read here. A NULL column shows as an empty memo.
    tabela_ = tabela;
    coluna_ = coluna;
    chave_ = chave;
    id_ = id;
    MemoObservacoes->SetText(
        data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
            ->ExecuteScalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = $1").arg(coluna, tabela, chave), {id})
            .toString());
}

void TF_eDocObservacao::Edita(qint64 idNotaFiscal) {
    Carrega(QStringLiteral("VORNA_NFE.NOTA_FISCAL"), QStringLiteral("OBSERVACOES"), QStringLiteral("ID_NOTA_FISCAL"),
            idNotaFiscal);
}

void TF_eDocObservacao::EditaMDFe(qint64 idMdfe) {
    Carrega(QStringLiteral("VORNA_FIS.MDFE"), QStringLiteral("INFORMACAO_COMPLEMENTAR"), QStringLiteral("ID_MDFE"),
            idMdfe);
}

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_eDocValidaNumeroNota"));
    SetCaption(QStringLiteral("Formulário de Confirmação"));
    Position = poScreenCenter;
    SetBounds(0, 0, 300, 150);
    GroupBox1 = Make<TGroupBox>(this, QStringLiteral("GroupBox1"), this);
    GroupBox1->SetCaption(QStringLiteral("Informe o Número da Nota"));
    GroupBox1->SetBounds(8, 8, 276, 70);
    auto *l = Make<TLabel>(this, QStringLiteral("lblNumero"), GroupBox1);
    l->SetCaption(QStringLiteral("Número"));
    l->SetBounds(10, 20, 60, 15);
    edNumero = Make<TEdit>(this, QStringLiteral("edNumero"), GroupBox1);
    edNumero->SetBounds(10, 36, 150, 21);
    btnOK = Make<TButton>(this, QStringLiteral("btnOK"), this);
    btnOK->SetCaption(QStringLiteral("&OK"));
    btnOK->SetBounds(116, 88, 80, 26);
    btnCancelar = Make<TButton>(this, QStringLiteral("btnCancelar"), this);
    btnCancelar->SetCaption(QStringLiteral("&Cancelar"));
    btnCancelar->SetBounds(204, 88, 80, 26);
    btnOK->OnClick = [this](TObject *s) { btnOKClick(s); };
    btnCancelar->OnClick = [this](TObject *) { SetModalResult(mrCancel); };
}

void TF_eDocValidaNumeroNota::btnOKClick(TObject *) {
    // The caller has to set v_numero_nota before showing the dialog, as the typed number is
    // compared with it.
    const QString texto = edNumero->Text().trimmed();
    if (texto.isEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar o número da Nota!"), mtError, {mbOK});
        edNumero->SetFocus();
        return;
    }
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    // The comparison is numeric, so "00123" matches 123, while "12a" fails the conversion. A
    // mismatch leaves the dialog open for another try.
    if (!ok || n != v_numero_nota) {
        MessageDlg(QStringLiteral("O Número de Documento informado (") + texto +
                       QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                       QString::number(v_numero_nota) + QStringLiteral("). Por favor, verifique!"),
                   mtError, {mbOK});
        return;
    }
    SetModalResult(mrOk);
}
