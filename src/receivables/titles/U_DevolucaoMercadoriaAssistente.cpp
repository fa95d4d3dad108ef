/*
 * Offers the steps of a goods return as buttons: a new title, a settlement and the instructions.
 * The first step that needs the database starts a transaction unless one is already open, and
 * later steps join it. The conclude button commits and any other way of closing rolls back, but
 * only when transacao_ says this form started the transaction.
 */
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QScopeGuard>

using namespace ui;

TF_DevolucaoMercadoriaAssistente *F_DevolucaoMercadoriaAssistente = nullptr;

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_DevolucaoMercadoriaAssistente"));
    SetCaption(QStringLiteral("Assistente de Devolução de Mercadoria"));
    SetBounds(0, 0, 700, 140);
    F_DevolucaoMercadoriaAssistente = this;
    int x = 8;
    // x is captured by reference, so each call places its button 136 further right: 8, 144, 280,
    // 416 and 552. The last one ends at 682, inside the width of 700.
    auto botao = [&](const char *nome, const char *texto) {
        auto *b = Make<TSpeedButton>(this, QString::fromLatin1(nome), this);
        b->SetCaption(QString::fromUtf8(texto));
        b->SetBounds(x, 40, 130, 30);
        x += 136;
        return b;
    };
    btnTituloReceber = botao("btnTituloReceber", "&Título a Receber");
    btnBaixaTitulo = botao("btnBaixaTitulo", "&Baixa Título");
    btnInstrucoes = botao("btnInstrucoes", "&Instruções");
    btnConcluir = botao("btnConcluir", "&Concluir");
    btnCancelar = botao("btnCancelar", "C&ancelar");
    btnTituloReceber->OnClick = [this](TObject *s) { btnTituloReceberClick(s); };
    auto *rotulo = Make<TLabel>(this, QStringLiteral("lblCliente"), this);
    rotulo->SetCaption(QStringLiteral("Cliente"));
    rotulo->SetBounds(8, 12, 50, 15);
    edtCliente = Make<TEdit>(this, QStringLiteral("edtCliente"), this);
    edtCliente->SetBounds(64, 8, 80, 21);
    chkIntegral = Make<TCheckBox>(this, QStringLiteral("chkIntegral"), this);
    chkIntegral->SetCaption(QStringLiteral("Devolução integral"));
    chkIntegral->SetBounds(160, 10, 160, 17);
    btnBaixaTitulo->OnClick = [this](TObject *s) { btnBaixaTituloClick(s); };
    btnInstrucoes->OnClick = [this](TObject *s) { btnInstrucoesClick(s); };
    btnConcluir->OnClick = [this](TObject *s) { btnConcluirClick(s); };
    btnCancelar->OnClick = [this](TObject *) { Close(); };
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

// Rolls back a transaction that is still pending when the form is destroyed without being closed.
// The global pointer is cleared only if it still points here, since a later instance may have
// replaced it.
TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente() {
    if (transacao_) Termina(false);
    if (F_DevolucaoMercadoriaAssistente == this) F_DevolucaoMercadoriaAssistente = nullptr;
}

void TF_DevolucaoMercadoriaAssistente::btnTituloReceberClick(TObject *) {
    auto *lista = CreateForm<TF_Titulo_Receber_Novo>(this);
    // The guard resets titulo_devolucao and frees the list on every exit, exceptions included, so
    // the flag cannot stay set for later work.
    auto libera = qScopeGuard([&] {
        titulo_devolucao = false;
        FreeAndNil(lista);
    });
    data::TQuery *q = lista->Q_Titulo_Receber;
    // Must come before the company lookup, because it sets the db_ which that lookup uses.
    IniciaTransacao(q->Database());
    const QVariant empresa = db_->ExecuteScalar(
        QStringLiteral("SELECT MIN(codigo_empresa) FROM vorna_fis.empresa WHERE vorna.permissao_empresa(codigo_empresa) = 1"));
    q->Close();
    // MIN over no permitted company yields NULL, which is bound as 0.
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa.isNull() ? 0 : empresa.toLongLong());
    q->ParamByName(QStringLiteral("CHAVE")).SetValue(0);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    // Raised only after the query is open and just before the click, so that the new-title action
    // runs with the flag set.
    titulo_devolucao = true;
    lista->B_Novo->Click();
}

// transacao_ becomes true only when the transaction starts here. A second step finds it open and
// leaves the flag true, so both steps end together; one opened beforehand by other code leaves the
// flag false, and this form neither commits nor rolls it back.
void TF_DevolucaoMercadoriaAssistente::IniciaTransacao(data::TDatabase *db) {
    db_ = db;
    if (!db_->InTransaction()) {
        db_->StartTransaction();
        transacao_ = true;
    }
}

// One static opener is shared by all instances and returned by reference, so assigning to the
// result installs it. While it is empty, the settlement button does nothing.
TF_DevolucaoMercadoriaAssistente::AbreLiquidacao &TF_DevolucaoMercadoriaAssistente::Liquidacao() {
    static AbreLiquidacao abre;
    return abre;
}

void TF_DevolucaoMercadoriaAssistente::btnBaixaTituloClick(TObject *) {
    if (!Liquidacao()) return;
    // Empty or non-numeric text gives 0. Both values are stored before the opener is called, since
    // it receives this form and can read them from it.
    codigo_cliente = edtCliente->Text().trimmed().toLongLong();
    devolucao_integral = chkIntegral->Checked();
    IniciaTransacao(data::TDatabase::FindDatabase(QStringLiteral("Data_Base")));
    Liquidacao()(this);
    btnBaixaTitulo->SetEnabled(false);
    btnConcluir->SetEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::btnInstrucoesClick(TObject *) {
    auto *tela = CreateForm<TF_Instrucao_Titulo>(this);
    auto libera = qScopeGuard([&] { FreeAndNil(tela); });
    IniciaTransacao(tela->Q_Titulo->Database());
    // A positive id_devolucao_pedido is used as it is; otherwise the highest id in the table is
    // taken, for example 57 when the field is 0 and the table ends at 57. An empty table gives 0.
    const qint64 id = id_devolucao_pedido > 0
                          ? id_devolucao_pedido
                          : db_->ExecuteScalar(QStringLiteral("SELECT MAX(id_devolucao_pedido) FROM vorna_ven.devolucao_pedido"))
                                .toLongLong();
    // With nothing to instruct, the guard still frees the screen, while the transaction stays open
    // for the other steps.
    if (!tela->PreparaDevolucao(id)) {
        MessageDlg(QStringLiteral("Nenhuma devolução de mercadoria para instruir."), mtInformation, {mbOK});
        return;
    }
    tela->ShowModal();
}

// The flag is cleared first, so a later FormClose or destructor does not end the transaction
// again. The InTransaction test covers a transaction that has already ended elsewhere.
void TF_DevolucaoMercadoriaAssistente::Termina(bool grava) {
    transacao_ = false;
    if (!db_ || !db_->InTransaction()) return;
    if (grava)
        db_->Commit();
    else
        db_->Rollback();
}

void TF_DevolucaoMercadoriaAssistente::btnConcluirClick(TObject *) {
    // The commit has to precede Close, because FormClose rolls back whatever is still flagged as
    // pending.
    if (transacao_) Termina(true);
    Close();
}

// Reached from the cancel button and from the window's own close; after a conclusion the flag is
// already false and nothing is undone.
void TF_DevolucaoMercadoriaAssistente::FormClose(TObject *, TCloseAction &) {
    if (transacao_) Termina(false);
}
