// The client screen's expedition preferences: the product lines the client
// buys, each with the oldest production accepted and the SIF codes refused
// (kept through the line dialog), the label models printed for the client,
// its own label layout and the layout of the file sent by e-mail at
// invoicing. The lists' rows are written at once into the entity record's
// transaction; a locked screen writes none of them.
#include "entities/core/ComandosTabela.h"
#include "entities/core/ConstrutorTela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/ExpedicaoCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_ClienteLinha.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include <QScopeGuard>

#include <optional>

using namespace ui;

namespace {

// A missing control, or one that cannot take the focus, is passed over silently, so callers need
// not test first.
void Foca(TWinControl *c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// A deleted row written at once; a failed delete puts the row back.
void ExcluiNaHora(data::TQuery *q, const QString &nome) {
    // The query caches its updates, so at this point the row is gone from memory but not yet from
    // the database. The name is captured by value because the handler outlives this call;
    // "linha_cliente" gives the savepoint "exclui_linha_cliente".
    q->AfterDelete = [nome](data::TDataSet *d) {
        auto *q = static_cast<data::TQuery *>(d);
        try {
            entidade::AplicaEmSavepoint(q, QStringLiteral("exclui_") + nome);
        } catch (...) {
            // CancelUpdates drops the whole cache of pending changes, not just this delete, which
            // fits a list whose rows are sent one at a time. The exception is thrown on so that
            // whoever called Delete learns that it failed.
            q->CancelUpdates();
            throw;
        }
    };
}

// Each posted or deleted row written at once.
void GravaNaHora(data::TQuery *q, const QString &nome) {
    // Runs once the row is in the cache and sends it to the database; a failure passes on to
    // whoever called Post. The handler is assigned, so it replaces an AfterPost set on the query
    // earlier.
    q->AfterPost = [nome](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("grava_") + nome);
    };
    ExcluiNaHora(q, nome);
}

// Closing first makes Open run the SELECT again, even when the value has not changed. That is how
// the lists pick up what the server computes.
void Reabre(data::TQuery *q, const char *parametro, const QVariant &valor) {
    q->Close();
    q->ParamByName(QLatin1String(parametro)).SetValue(valor);
    q->Open();
}

} // namespace

// Builds the queries, grids and controls of the two expedition pages but opens no query:
// AbreExpedicao does that with the client's code, and AplicaExpedicao then sets what can be used.
// The lists share one shape: a cached query with its update commands, an AfterInsert that fills
// the keys, a BeforePost that checks or completes the row, and an event that sends it.
void TF_Entidade2_Cliente::MontaExpedicao() {
    // The pages are taken by position, 2 for the lines and 4 for the labels. AplicaExpedicao uses
    // the same numbers, so reordering the tabs means changing both methods.
    TTabSheet *abaLinha = pcPreferencias->Pages(2);
    TTabSheet *abaEtiqueta = pcPreferencias->Pages(4);

    // ---- the product lines
    Q_Cliente_Linha = std::make_unique<data::TQuery>();
    upd_Cliente_Linha = std::make_unique<data::TUpdateSQL>();
    dsCliente_Linha = std::make_unique<data::TDataSource>();
    data::TQuery *l = Q_Cliente_Linha.get();
    l->Name = QStringLiteral("Q_Cliente_Linha");
    // With cached updates Post and Delete touch only the memory copy until the changes are
    // applied.
    l->CachedUpdates = true;
    // SIF_BLOQUEADO is put together by a server function and cut at 250 characters. Editing the
    // refused codes does not change it in the list until the query is read again, which LinhaClick
    // does after the dialog.
    l->SQL() << QStringLiteral("SELECT LC.ID_LINHA_CLIENTE, LC.SEQUENCIAL_LINHA, LC.CODIGO_CLIENTE, "
                               "LC.LIMITE_DATA_PRODUCAO,")
             << QStringLiteral("       L.CODIGO_LINHA, L.DESCRICAO,")
             << QStringLiteral("       LEFT(PKG_CLIENTE.SIF_BLOQUEADO(LC.ID_LINHA_CLIENTE), 250) AS SIF_BLOQUEADO")
             << QStringLiteral("  FROM VORNA_VEN.LINHA_CLIENTE LC")
             << QStringLiteral("  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = LC.CODIGO_CLIENTE")
             << QStringLiteral("  JOIN VORNA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = LC.SEQUENCIAL_LINHA")
             << QStringLiteral(" WHERE LC.CODIGO_CLIENTE = :CODIGO_CLIENTE")
             << QStringLiteral(" ORDER BY L.CODIGO_LINHA");
    // Only the line table's own columns are written. The line's code and description come from the
    // join and SIF_BLOQUEADO from the function, so they stay out of the commands.
    entidade::ComandosPorChave(upd_Cliente_Linha.get(), QStringLiteral("VORNA_VEN.LINHA_CLIENTE"),
                               QStringLiteral("ID_LINHA_CLIENTE"),
                               {QStringLiteral("SEQUENCIAL_LINHA"), QStringLiteral("CODIGO_CLIENTE"),
                                QStringLiteral("LIMITE_DATA_PRODUCAO")});
    l->UpdateObject = upd_Cliente_Linha.get();
    dsCliente_Linha->SetDataSet(l);
    l->AfterInsert = [this](data::TDataSet *d) {
        // The key is drawn when the row is started, not when it is stored, so that the refused SIF
        // codes entered for a new line can already refer to it. An abandoned row just leaves a gap
        // in the sequence.
        d->FieldByName(QStringLiteral("ID_LINHA_CLIENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_LINHA_CLIENTE"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    };
    // Turns the line code typed into the key that the commands write, and refuses an unknown one.
    l->BeforePost = [this](data::TDataSet *d) { LinhaAntesDeGravar(d); };
    // the dialog writes a line; the list deletes one at once
    ExcluiNaHora(l, QStringLiteral("linha_cliente"));

    // ---- the SIF codes refused for one line
    Q_RestricaoSIFCliente = std::make_unique<data::TQuery>();
    upd_RestricaoSIFCliente = std::make_unique<data::TUpdateSQL>();
    dsRestricaoSIFCliente = std::make_unique<data::TDataSource>();
    data::TQuery *r = Q_RestricaoSIFCliente.get();
    r->Name = QStringLiteral("Q_RestricaoSIFCliente");
    r->CachedUpdates = true;
    // The code is read as text so that it can be edited and checked as typed. This query is not
    // opened along with the other two lists, since it depends on a line and not on the client;
    // LinhaClick hands its data source to the line dialog.
    r->SQL() << QStringLiteral("SELECT ID_RESTRICAO_SIF_CLIENTE, CODIGO_CLIENTE, CAST(CODIGO_SIF AS VARCHAR(10)) AS "
                               "CODIGO_SIF, ID_LINHA_CLIENTE")
             << QStringLiteral("  FROM VORNA_VEN.RESTRICAO_SIF_CLIENTE")
             << QStringLiteral(" WHERE ID_LINHA_CLIENTE = :ID_LINHA_CLIENTE")
             << QStringLiteral(" ORDER BY ID_RESTRICAO_SIF_CLIENTE");
    // the code is a number: it goes bound and converted by the server
    upd_RestricaoSIFCliente->ModifySQL << QStringLiteral(
        "UPDATE VORNA_VEN.RESTRICAO_SIF_CLIENTE SET CODIGO_SIF = CAST(:CODIGO_SIF AS NUMERIC(10)) WHERE "
        "ID_RESTRICAO_SIF_CLIENTE = :OLD_ID_RESTRICAO_SIF_CLIENTE");
    // The commands are spelled out instead of coming from ComandosPorChave because CODIGO_SIF
    // needs the cast on its way back. The UPDATE above changes the code alone; client and line are
    // fixed when the row is inserted.
    upd_RestricaoSIFCliente->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_VEN.RESTRICAO_SIF_CLIENTE (ID_RESTRICAO_SIF_CLIENTE, CODIGO_CLIENTE, CODIGO_SIF, "
        "ID_LINHA_CLIENTE) VALUES (:ID_RESTRICAO_SIF_CLIENTE, :CODIGO_CLIENTE, CAST(:CODIGO_SIF AS NUMERIC(10)), "
        ":ID_LINHA_CLIENTE)");
    upd_RestricaoSIFCliente->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_VEN.RESTRICAO_SIF_CLIENTE WHERE ID_RESTRICAO_SIF_CLIENTE = :OLD_ID_RESTRICAO_SIF_CLIENTE");
    r->UpdateObject = upd_RestricaoSIFCliente.get();
    dsRestricaoSIFCliente->SetDataSet(r);
    r->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("ID_RESTRICAO_SIF_CLIENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_RESTRICAO_SIF_CLIENTE"))));
        // The line is whichever one the line list stands on, so that query must stay on the line
        // whose codes are being entered. A line still being inserted works too, as its key was set
        // in its own AfterInsert.
        d->FieldByName(QStringLiteral("ID_LINHA_CLIENTE"))
            .SetValue(Q_Cliente_Linha->FieldByName(QStringLiteral("ID_LINHA_CLIENTE")).Value());
    };
    r->BeforePost = [](data::TDataSet *d) {
        data::TField &sif = d->FieldByName(QStringLiteral("CODIGO_SIF"));
        // A refused code stops the post here, before anything is sent, with the reason shown to
        // the user.
        if (const auto recusa = cliente::RecusaCodigoSif(sif.AsString())) {
            MessageDlg(*recusa, mtError, {mbOK});
            data::Abort();
        }
        // The code is kept without the spaces around it: " 1234 " is stored as "1234".
        sif.SetAsString(sif.AsString().trimmed());
    };
    GravaNaHora(r, QStringLiteral("restricao_sif_cliente"));

    grdClienteLinha = Make<TDBGrid>(this, QStringLiteral("grdClienteLinha"), abaLinha);
    grdClienteLinha->SetBounds(0, 0, 670, 530);
    // Nothing is typed into the grid; a line changes through the buttons and the dialog they open.
    grdClienteLinha->SetReadOnly(true);
    grdClienteLinha->SetDataSource(dsCliente_Linha.get());
    grdClienteLinha->OnTitleClick = [this](TColumn *c) { CliqueTituloGrid(grdClienteLinha, c); };
    const std::pair<const char *, const char *> linhas[] = {{"CODIGO_LINHA", "Linha"},
                                                            {"DESCRICAO", "Descrição"},
                                                            {"LIMITE_DATA_PRODUCAO", "Dias Máximo Produção Aceito"},
                                                            {"SIF_BLOQUEADO", "SIFs não permitidos"}};
    // The titles have accents and are decoded as UTF-8; read as Latin-1, "Descrição" would come
    // out garbled. The field names are plain ASCII, so Latin-1 is enough for them.
    for (const auto &[campo, titulo] : linhas)
        entidade::Coluna(grdClienteLinha, QLatin1String(campo), QString::fromUtf8(titulo), 160);
    // The number is the action LinhaClick and EtiquetaClick expect: 0 adds, 1 modifies, 2 deletes.
    // The label list has no modify, but its delete is still 2.
    B_AdicionaLinha = BotaoAba(abaLinha, QStringLiteral("B_AdicionaLinha"), QStringLiteral("Adiciona"), 0,
                               [this] { LinhaClick(0); });
    B_ModificaLinha = BotaoAba(abaLinha, QStringLiteral("B_ModificaLinha"), QStringLiteral("Modifica"), 30,
                               [this] { LinhaClick(1); });
    B_ExcluiLinha = BotaoAba(abaLinha, QStringLiteral("B_ExcluiLinha"), QStringLiteral("Exclui"), 60,
                             [this] { LinhaClick(2); });
    // A double click goes through the Modify button, so it does nothing while that button is
    // disabled.
    grdClienteLinha->OnDblClick = [this](TObject *) {
        if (B_ModificaLinha->Enabled()) B_ModificaLinha->Click();
    };
    MenuDosBotoes(grdClienteLinha, QStringLiteral("pmLinha"),
                  {{"Adiciona", "Ins", B_AdicionaLinha}, {"Modifica", "Enter", B_ModificaLinha},
                   {"Exclui", "Ctrl+Del", B_ExcluiLinha}});

    // ---- the label models
    Q_Modelo_Etiqueta = std::make_unique<data::TQuery>();
    upd_Modelo_Etiqueta = std::make_unique<data::TUpdateSQL>();
    dsModelo_Etiqueta = std::make_unique<data::TDataSource>();
    data::TQuery *e = Q_Modelo_Etiqueta.get();
    e->Name = QStringLiteral("Q_Modelo_Etiqueta");
    e->CachedUpdates = true;
    // a model of an inactive layout stays stored, but is not listed
    e->SQL() << QStringLiteral("SELECT CE.ID_CLIENTE_ETIQUETA, CE.CODIGO_CLIENTE, CE.ID_LAYOUT_EXP, L.DESCRICAO")
             << QStringLiteral("  FROM VORNA_FIN.CLIENTE_ETIQUETA CE")
             << QStringLiteral("  JOIN VORNA_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = CE.ID_LAYOUT_EXP")
             << QStringLiteral(" WHERE CE.CODIGO_CLIENTE = :CODIGO_CLIENTE AND L.ATIVO = 1")
             << QStringLiteral(" ORDER BY CE.ID_LAYOUT_EXP");
    // DESCRICAO belongs to the layout table, so it is shown but not written.
    entidade::ComandosPorChave(upd_Modelo_Etiqueta.get(), QStringLiteral("VORNA_FIN.CLIENTE_ETIQUETA"),
                               QStringLiteral("ID_CLIENTE_ETIQUETA"),
                               {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("ID_LAYOUT_EXP")});
    e->UpdateObject = upd_Modelo_Etiqueta.get();
    dsModelo_Etiqueta->SetDataSet(e);
    e->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CLIENTE_ETIQUETA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CLIENTE_ETIQUETA"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    };
    // The description comes from a join, so a row just added has none. It is fetched by the
    // layout's key before the post, so the grid shows it without reading the list again.
    e->BeforePost = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("DESCRICAO"))
            .SetValue(static_cast<data::TQuery *>(d)->Database()->ExecuteScalar(
                QStringLiteral("SELECT DESCRICAO FROM VORNA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = $1"),
                {d->FieldByName(QStringLiteral("ID_LAYOUT_EXP")).Value()}));
    };
    GravaNaHora(e, QStringLiteral("cliente_etiqueta"));
    grdModeloEtiqueta = Make<TDBGrid>(this, QStringLiteral("grdModeloEtiqueta"), abaEtiqueta);
    grdModeloEtiqueta->SetBounds(0, 0, 670, 172);
    grdModeloEtiqueta->SetReadOnly(true);
    grdModeloEtiqueta->SetDataSource(dsModelo_Etiqueta.get());
    entidade::Coluna(grdModeloEtiqueta, QStringLiteral("ID_LAYOUT_EXP"), QStringLiteral("Modelo"), 90);
    entidade::Coluna(grdModeloEtiqueta, QStringLiteral("DESCRICAO"), QStringLiteral("Etiqueta"), 400);
    B_AdicionaEtiqueta = BotaoAba(abaEtiqueta, QStringLiteral("B_AdicionaEtiqueta"), QStringLiteral("Adiciona"), 0,
                                  [this] { EtiquetaClick(0); });
    B_ExcluiEtiqueta = BotaoAba(abaEtiqueta, QStringLiteral("B_ExcluiEtiqueta"), QStringLiteral("Exclui"), 30,
                                [this] { EtiquetaClick(2); });
    MenuDosBotoes(grdModeloEtiqueta, QStringLiteral("pmEtiqueta"),
                  {{"Adiciona", "Ins", B_AdicionaEtiqueta}, {"Exclui", "Ctrl+Del", B_ExcluiEtiqueta}});

    // ---- the client's label layout and expedition file
    const entidade::Construtor k{this, dsCliente.get()};
    // These controls are bound to the client's own row, not to a list, so their values go out with
    // the client record instead of at once.
    TGroupBox *g = k.Grupo(abaEtiqueta, QStringLiteral("gbExpedicao"), QStringLiteral("Expedição"), 0, 178, 670, 146);
    k.Rotulo(g, QStringLiteral("Layout Etiqueta"), 8, 20);
    DBEdit_LayoutEtiqueta =
        k.Edit(g, QStringLiteral("DBEdit_LayoutEtiqueta"), QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"), 8, 36, 80);
    sbLayoutEtiqueta = k.Pesquisa(g, QStringLiteral("sbLayoutEtiqueta"), DBEdit_LayoutEtiqueta, 90, 36,
                                  [this] { sbLayoutEtiquetaClick(sbLayoutEtiqueta); });
    dbeDescricaoLayoutEtiqueta = k.Edit(g, QStringLiteral("dbeDescricaoLayoutEtiqueta"),
                                        QStringLiteral("LAYOUT_ETQ_CLIENTE_DESCRICAO"), 116, 36, 540);
    chkEnviarArquivoExpedicao =
        k.Caixa(g, QStringLiteral("chkEnviarArquivoExpedicao"),
                QStringLiteral("Enviar Arquivo Da Expedição por e-mail no Faturamento"),
                QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL"), 8, 68, 400);
    k.Rotulo(g, QStringLiteral("Layout Arquivo"), 8, 92);
    DBEdit_LayoutExpedicao =
        k.Edit(g, QStringLiteral("DBEdit_LayoutExpedicao"), QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"), 8, 108, 80);
    sbLayoutExpedicao = k.Pesquisa(g, QStringLiteral("sbLayoutExpedicao"), DBEdit_LayoutExpedicao, 90, 108,
                                   [this] { sbLayoutExpedicaoClick(sbLayoutExpedicao); });
    dbeDescricaoLayoutExpedicao =
        k.Edit(g, QStringLiteral("dbeDescricaoLayoutExpedicao"), QStringLiteral("DESCRICAO_LAYOUT"), 116, 108, 540);
    // The descriptions are filled by the exit handlers below, so they cannot be typed into, are
    // skipped by Tab and take the grey of a closed field.
    for (TDBEdit *d : {dbeDescricaoLayoutEtiqueta, dbeDescricaoLayoutExpedicao}) {
        d->SetReadOnly(true);
        d->SetTabStop(false);
        d->SetColor(clBtnFace);
    }
    DBEdit_LayoutEtiqueta->OnExit = [this](TObject *s) { dbeLayoutEtiquetaExit(s); };
    DBEdit_LayoutExpedicao->OnExit = [this](TObject *s) { dbeLayoutExpedicaoExit(s); };
    // The layout edit follows the box as the user clicks it; AplicaExpedicao does the same from
    // the stored flag when the screen's state is set.
    chkEnviarArquivoExpedicao->OnClick = [this](TObject *) {
        HabilitaLayoutExpedicao(chkEnviarArquivoExpedicao->Checked());
    };
}

// Points both lists at the client now on the screen. It has to run again whenever the client's
// code changes, as when a new client is first stored, or the lists would go on showing the rows of
// the earlier code.
void TF_Entidade2_Cliente::AbreExpedicao() {
    const QVariant codigo = CodigoCliente();
    Reabre(Q_Cliente_Linha.get(), "CODIGO_CLIENTE", codigo);
    Reabre(Q_Modelo_Etiqueta.get(), "CODIGO_CLIENTE", codigo);
}

void TF_Entidade2_Cliente::AplicaExpedicao() {
    // The pages stay enabled on a locked screen so that the lists can still be read and scrolled;
    // locking is done on the buttons instead.
    for (TTabSheet *t : {pcPreferencias->Pages(2), pcPreferencias->Pages(4)})
        t->SetEnabled(true);
    for (TButton *b : {B_AdicionaLinha, B_ModificaLinha, B_ExcluiLinha, B_AdicionaEtiqueta, B_ExcluiEtiqueta})
        b->SetEnabled(editavel_);
    // No click has taken place here, so the layout's state is taken from the field's text, where
    // "1" means the file is sent.
    HabilitaLayoutExpedicao(Texto("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL") == QLatin1String("1"));
}

void TF_Entidade2_Cliente::HabilitaLayoutExpedicao(bool habilita) {
    // a locked screen keeps the edit closed
    const bool aberto = habilita && editavel_;
    DBEdit_LayoutExpedicao->SetEnabled(aberto);
    // The colour follows the flag alone, while the use of the edit also needs an unlocked screen.
    // With the flag on and the screen locked, the field is white but closed.
    DBEdit_LayoutExpedicao->SetColor(habilita ? clWindow : clBtnFace);
    sbLayoutExpedicao->SetEnabled(aberto);
}

// Finds the key of the line whose code was typed and puts it into SEQUENCIAL_LINHA, the column
// that the update commands write. It runs before each post of a line, so an unknown code stops the
// post with a message.
void TF_Entidade2_Cliente::LinhaAntesDeGravar(data::TDataSet *d) {
    const QString codigo = d->FieldByName(QStringLiteral("CODIGO_LINHA")).AsString().trimmed();
    // An empty code skips the query and takes the same way out as one that is not found.
    const QVariant chave =
        codigo.isEmpty() ? QVariant()
                         : static_cast<data::TQuery *>(d)->Database()->ExecuteScalar(
                               QStringLiteral("SELECT SEQUENCIAL_LINHA FROM VORNA_VEN.LINHA WHERE CODIGO_LINHA = $1"),
                               {codigo});
    // Both an invalid and a null result count as not found.
    if (chave.isValid() && !chave.isNull()) {
        d->FieldByName(QStringLiteral("SEQUENCIAL_LINHA")).SetValue(chave);
        return;
    }
    // a row without a line of the register is never written
    Application->MessageBox(QStringLiteral("Linha não cadastrada!"), QStringLiteral(".:: Advertência ::."),
                            MB_OK | MB_ICONWARNING);
    data::Abort();
}

// Handles the three line buttons. Deleting acts on the list directly; adding and modifying first
// make sure that the client is stored, then open the line dialog on the current row or a new one.
void TF_Entidade2_Cliente::LinhaClick(int acao) {
    if (!editavel_) return;
    TButton *botao = acao == 0 ? B_AdicionaLinha : acao == 1 ? B_ModificaLinha : B_ExcluiLinha;
    // The double click and the grid's menu lead here as well, so the button's state is tested
    // again.
    if (!botao->Enabled()) return;
    data::TQuery *q = Q_Cliente_Linha.get();
    if (acao == 2) {
        if (q->IsEmpty()) return;
        if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
        // AfterDelete sends the DELETE at once; there is no further step.
        q->Delete();
        return;
    }
    // the line needs the client's code stored: a failed save stops here
    const bool gravou = GaranteCliente();
    // The save may take the client's row out of edit, so edit is resumed before its result is
    // looked at. The user can go on typing whether it worked or not.
    if (!Editando()) qryCliente->Edit();
    if (!gravou) return;
    // A new client may have received its code in the save. The lists are reopened only when the
    // code differs, because reopening loses the current row and Modify would then open another
    // line. The codes are compared as text, since the two values may differ in type.
    if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
        AbreExpedicao();
    // Tested after the possible reopening, which can change what the list holds.
    if (acao == 1 && q->IsEmpty()) return;
    auto *d = CreateForm<TF_Entidade2_ClienteLinha>(this, dsCliente_Linha.get(), dsRestricaoSIFCliente.get());
    // the list is read again, with the refused codes as stored
    auto libera = qScopeGuard([this, d] {
        // The guard runs on any way out, an exception included. The dialog goes first, while the
        // query it is bound to is still open, and then the list is read again.
        d->Free();
        Reabre(Q_Cliente_Linha.get(), "CODIGO_CLIENTE", CodigoCliente());
    });
    if (acao == 0)
        d->NovoRegistro(q);
    else
        d->AlteraRegistro(q);
}

// Handles the two label buttons: 0 adds a model chosen in the search and 2 deletes the current
// one. A model is not edited; to change it, the user deletes it and adds another.
void TF_Entidade2_Cliente::EtiquetaClick(int acao) {
    if (!editavel_) return;
    TButton *botao = acao == 0 ? B_AdicionaEtiqueta : B_ExcluiEtiqueta;
    if (!botao->Enabled()) return;
    data::TQuery *q = Q_Modelo_Etiqueta.get();
    if (acao == 2) {
        if (q->IsEmpty()) return;
        if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
        // As with the lines, the AfterDelete handler sends the removal at once.
        q->Delete();
        return;
    }
    // a new client is stored first, so the model has its code
    if (qryCliente->State() == data::TDataSetState::dsInsert) {
        const bool gravou = GaranteCliente();
        // Edit is resumed before the result is tested, for the same reason as in LinhaClick.
        if (!Editando()) qryCliente->Edit();
        if (!gravou) return;
        // The list was opened for a client without a stored code, so it is bound to the new one
        // before a model is added.
        AbreExpedicao();
    }
    Foca(grdModeloEtiqueta);
    if (!F_PesquisaGlobal) return;
    // Offers the active layouts whose DESTINO is 'ET', sorted by description. NOT EXISTS leaves
    // out the models the client already has, so the same one cannot be picked twice.
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT DISTINCT L.ID_LAYOUT_EXP AS \"Código\", L.DESCRICAO AS \"Descrição\" FROM VORNA_VEN.LAYOUT_EXP L "
        "WHERE L.DESTINO = 'ET' AND L.ATIVO = 1 AND L.DESCRICAO LIKE :WordSearch AND NOT EXISTS (SELECT 1 FROM "
        "VORNA_FIN.CLIENTE_ETIQUETA CE WHERE CE.ID_LAYOUT_EXP = L.ID_LAYOUT_EXP AND CE.CODIGO_CLIENTE = "
        ":CODIGO_CLIENTE) ORDER BY 2"));
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    // The code is the first column here, so the search returns the layout's key.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (!v.isValid() || v.isNull()) return;
    // Append draws the key and sets the client through AfterInsert; Post then fetches the
    // description in BeforePost and inserts the row in AfterPost. The layout therefore has to be
    // set between the two.
    q->Append();
    q->FieldByName(QStringLiteral("ID_LAYOUT_EXP")).SetValue(v);
    q->Post();
}

namespace {

// The newer lookup over the layouts of `sql` (code first, by the code's end):
// a choice goes into the client's `campo`, and `saida` runs.
void PesquisaLayout(TF_Entidade2_Cliente *f, TDBEdit *edit, const QString &sql, const std::function<void()> &saida) {
    // The focus moves before the tests, so a click on a locked screen still goes to the edit, if
    // it can take it, but opens no search.
    Foca(edit);
    if (!f->Editavel() || !F_PesquisaGlobal5) return;
    const QVariant v = F_PesquisaGlobal5->Open(sql, 1, 1, 2, pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    // The client's row goes into edit only once something is chosen; a cancelled search changes
    // nothing.
    if (!f->Editando()) f->qryCliente->Edit();
    // The column is taken from the edit's own binding, which lets one function serve both layouts.
    f->qryCliente->FieldByName(edit->DataField()).SetValue(v);
    // A value set from code does not fire the edit's exit, so the caller's check runs here and
    // fills the description.
    saida();
}

// The layout's key typed, as a number; none for anything else.
std::optional<qint64> Chave(const QString &texto) {
    // " 12 " gives 12, while "12a", an empty text or a number too large for 64 bits gives none.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

void TF_Entidade2_Cliente::sbLayoutEtiquetaClick(TObject *) {
    // The search offers active layouts only, but the choice still goes through the exit handler,
    // as a typed code does.
    PesquisaLayout(this, DBEdit_LayoutEtiqueta,
                   QStringLiteral("SELECT ID_LAYOUT_EXP AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                                  "VORNA_VEN.LAYOUT_EXP WHERE ATIVO = 1 ORDER BY ID_LAYOUT_EXP"),
                   [this] { dbeLayoutEtiquetaExit(DBEdit_LayoutEtiqueta); });
}

void TF_Entidade2_Cliente::dbeLayoutEtiquetaExit(TObject *) {
    // The handler writes the description into the client's row, so it does nothing while the row
    // is only being viewed.
    if (!basecomum::EmEdicao(qryCliente.get())) return;
    data::TField &descricao = Campo(QStringLiteral("LAYOUT_ETQ_CLIENTE_DESCRICAO"));
    const QString texto = Texto("LAYOUT_ETQ_CLIENTE_EXPEDICAO").trimmed();
    // An empty code is accepted: the client has no layout of its own, and the old description goes
    // with it.
    if (texto.isEmpty()) {
        descricao.Clear();
        return;
    }
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT DESCRICAO, ATIVO FROM VORNA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID");
    const std::optional<qint64> chave = Chave(texto);
    q.ParamByName(QStringLiteral("ID")).SetValue(chave ? QVariant(*chave) : QVariant());
    // A text that is not a number is never sent to the server. The query stays closed, existe is
    // false, and the code is refused like one that was not found.
    if (chave) q.Open();
    const bool existe = q.Active() && !q.IsEmpty();
    // ATIVO is read only when a row was found; otherwise the check gets an empty value in its
    // place.
    if (const auto recusa =
            cliente::RecusaLayoutEtiqueta(texto, existe, existe ? q.FieldByName(QStringLiteral("ATIVO")).Value() : QVariant())) {
        MessageDlg(*recusa, mtError, {mbOK});
        // The description goes but the code stays, so the user can correct what was typed.
        descricao.Clear();
        Foca(DBEdit_LayoutEtiqueta);
        return;
    }
    descricao.SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Entidade2_Cliente::sbLayoutExpedicaoClick(TObject *) {
    // Only active layouts marked for expedition are listed. A typed code can be of another kind,
    // which is why the exit handler works out the layout's situation.
    PesquisaLayout(this, DBEdit_LayoutExpedicao,
                   QStringLiteral("SELECT ID_LAYOUT_ARQUIVO_EXP_REC AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                                  "VORNA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE EXPEDICAO = 1 AND ATIVO = 1 ORDER BY "
                                  "ID_LAYOUT_ARQUIVO_EXP_REC"),
                   [this] { dbeLayoutExpedicaoExit(DBEdit_LayoutExpedicao); });
}

void TF_Entidade2_Cliente::dbeLayoutExpedicaoExit(TObject *) {
    if (!basecomum::EmEdicao(qryCliente.get())) return;
    data::TField &codigo = Campo(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
    data::TField &descricao = Campo(QStringLiteral("DESCRICAO_LAYOUT"));
    const QString texto = codigo.AsString().trimmed();
    if (texto.isEmpty()) {
        descricao.Clear();
        return;
    }
    data::TQuery q;
    // The situation is worked out inside the SELECT by a fragment built for the alias L, so the
    // alias in the FROM clause has to stay the same.
    q.SQL() << QStringLiteral("SELECT L.DESCRICAO, ") + cliente::SituacaoLayoutArquivoSql(QStringLiteral("L")) +
                   QStringLiteral(" AS SITUACAO")
            << QStringLiteral("  FROM VORNA_VEN.LAYOUT_ARQUIVO_EXP_REC L WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :ID");
    const std::optional<qint64> chave = Chave(texto);
    q.ParamByName(QStringLiteral("ID")).SetValue(chave ? QVariant(*chave) : QVariant());
    if (chave) q.Open();
    // A layout without a description counts as not found, so an accepted one has a text to show.
    const bool existe = q.Active() && !q.IsEmpty() && !q.FieldByName(QStringLiteral("DESCRICAO")).AsString().isEmpty();
    const QString situacao = existe ? q.FieldByName(QStringLiteral("SITUACAO")).AsString() : QString();
    // A blank stands in when there is no situation, because at(0) on an empty string is out of
    // range.
    if (const auto recusa = cliente::RecusaLayoutArquivo(existe, situacao.isEmpty() ? QLatin1Char(' ') : situacao.at(0))) {
        Foca(DBEdit_LayoutExpedicao);
        MessageDlg(*recusa, mtError, {mbOK});
        // Here the code is cleared along with the description, unlike the label layout, so a
        // refused layout does not stay in the client's row.
        codigo.Clear();
        descricao.Clear();
        return;
    }
    descricao.SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
}
