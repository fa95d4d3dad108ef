// The client screen's billing preferences: the collection kinds the client
// may be billed with and the standing collection instructions of its titles,
// each row kept through its dialog and written at once into the entity
// record's transaction. A client has one default collection kind at most,
// and a kind that may be nobody's default is refused as the default.
#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/kinds/client/PreferenciasCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Detalhe_Cobranca.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

#include <QScopeGuard>

#include <array>

using namespace ui;

namespace {

// Both lists use this grid and keep it read-only, so a row changes only through the dialogs that
// the buttons open. The title handler is stored in the grid it captures, so the pointer lives as
// long as the handler does.
TDBGrid *GradePreferencia(TF_Entidade2_Cliente *f, TWinControl *aba, const QString &nome, data::TDataSource *ds) {
    auto *g = Make<TDBGrid>(f, nome, aba);
    g->SetBounds(0, 0, 670, 530);
    g->SetReadOnly(true);
    g->SetDataSource(ds);
    g->OnTitleClick = [g](TColumn *c) { CliqueTituloGrid(g, c); };
    return g;
}

// A new row (0), the current one changed (1) or deleted (2) through the
// list's dialog, released afterwards.
template <class Dialogo>
void AbreDialogo(TF_Entidade2_Cliente *f, data::TQuery *q, data::TDataSource *ds, int acao) {
    // Change and delete need a current row, so an empty list ends here before a form is created; a
    // new row (0) goes through.
    if (acao != 0 && q->IsEmpty()) return;
    auto *d = CreateForm<Dialogo>(f, ds);
    // The guard frees the form on every way out, also when one of the three calls below throws.
    auto libera = qScopeGuard([d] { d->Free(); });
    if (acao == 0)
        d->NovoRegistro(q);
    else if (acao == 1)
        d->AlteraRegistro(q);
    else
        d->Exclui(q);
}

} // namespace

// Builds both lists without opening them; AbrePreferencias does that once a client is known. Each
// list is wired in the same order: query, update object, data source, grid, then buttons, because
// Botoes hooks its double click and menu onto a grid that must already exist.
void TF_Entidade2_Cliente::MontaPreferencias() {
    // The pages are taken by position, so the tab order is part of the contract: 0 holds the
    // collection kinds and 1 the instructions.
    TTabSheet *abaEspecie = pcPreferencias->Pages(0);
    TTabSheet *abaInstrucao = pcPreferencias->Pages(1);
    // a list's "Adiciona", "Modifica" and "Exclui", the grid's double click
    // on "Modifica" and the pop-up menu of the three
    auto Botoes = [this](TTabSheet *aba, TDBGrid *grade, const QString &nome, bool atalho,
                         std::array<TButton **, 3> botoes, std::function<void(int)> clique) {
        // The position in this array is the action number handed on to AbreDialogo (0 new, 1
        // change, 2 delete), and it also places the button at 0, 30 or 60. Reordering the captions
        // would swap the actions.
        const char *const captions[] = {"Adiciona", "Modifica", "Exclui"};
        for (int acao = 0; acao < 3; ++acao) {
            // The accelerator goes into the caption only. The component name stays free of it:
            // "B_" + "Modifica" + "Especie" gives B_ModificaEspecie.
            const QString caption = (atalho ? QStringLiteral("&") : QString()) + QLatin1String(captions[acao]);
            *botoes[size_t(acao)] = BotaoAba(aba, QStringLiteral("B_") + QLatin1String(captions[acao]) + nome, caption,
                                             30 * acao, [clique, acao] { clique(acao); });
        }
        // The button itself is captured by the handler below, since the botoes array is gone when
        // this call returns.
        TButton *modifica = *botoes[1];
        // The double click goes through the button and respects its enabled state, so a read-only
        // screen opens no dialog this way.
        grade->OnDblClick = [modifica](TObject *) {
            if (modifica->Enabled()) modifica->Click();
        };
        MenuDosBotoes(grade, QStringLiteral("pm") + nome,
                      {{atalho ? "&Adiciona" : "Adiciona", "Ins", *botoes[0]},
                       {atalho ? "&Modifica" : "Modifica", "Enter", *botoes[1]},
                       {atalho ? "&Exclui" : "Exclui", "Ctrl+Del", *botoes[2]}});
    };

    // ---- collection kinds
    Q_Especie_Cobranca = std::make_unique<data::TQuery>();
    upd_Especie_Cobranca = std::make_unique<data::TUpdateSQL>();
    dsEspecie_Cobranca = std::make_unique<data::TDataSource>();
    data::TQuery *e = Q_Especie_Cobranca.get();
    e->Name = QStringLiteral("Q_Especie_Cobranca");
    e->CachedUpdates = true;
    // A PADRAO other than 1, null included, is shown as "Não". The inner join leaves out a row
    // whose kind is not in ESPECIE_COBRANCA.
    e->SQL() << QStringLiteral("SELECT C.ID_ESPECIE_COBRANCA_CLIENTE, C.CODIGO_CLIENTE, C.ID_ESPECIE_COBRANCA, C.PADRAO,")
             << QStringLiteral("       E.DESCRICAO AS DESCRICAO_ESPECIE_COBRANCA,")
             << QStringLiteral("       ") + cliente::TipoCobrancaSql(QStringLiteral("E.TIPO")) +
                    QStringLiteral(" AS TIPO_COBRANCA,")
             << QStringLiteral("       CASE C.PADRAO WHEN 1 THEN 'Sim' ELSE 'Não' END AS DESCRICAO_PADRAO")
             << QStringLiteral("  FROM VORNA_FIN.ESPECIE_COBRANCA_CLIENTE C")
             << QStringLiteral("  JOIN VORNA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = C.ID_ESPECIE_COBRANCA")
             << QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE")
             << QStringLiteral(" ORDER BY E.DESCRICAO");
    // The SELECT joins a second table and computes texts, so the write commands are built apart
    // and name only the key and the three columns that belong to the client's own table.
    entidade::ComandosPorChave(upd_Especie_Cobranca.get(), QStringLiteral("VORNA_FIN.ESPECIE_COBRANCA_CLIENTE"),
                               QStringLiteral("ID_ESPECIE_COBRANCA_CLIENTE"),
                               {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                                QStringLiteral("PADRAO")});
    e->UpdateObject = upd_Especie_Cobranca.get();
    dsEspecie_Cobranca->SetDataSet(e);
    // The key is drawn as soon as the row is inserted, because EspecieCobrancaAntesDeGravar
    // already needs it to leave this row out of its count. A new row begins as not the default.
    e->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA_CLIENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.sq_especie_cobranca_cliente"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("PADRAO")).SetAsInteger(0);
    };
    // An exception or Abort raised in this handler stops the post, which is how a refused default
    // is kept out of the table.
    e->BeforePost = [this](data::TDataSet *d) { EspecieCobrancaAntesDeGravar(d); };
    grdEspecieCobranca = GradePreferencia(this, abaEspecie, QStringLiteral("grdEspecieCobranca"), dsEspecie_Cobranca.get());
    const std::pair<const char *, const char *> especies[] = {{"ID_ESPECIE_COBRANCA", "Espécie"},
                                                              {"DESCRICAO_ESPECIE_COBRANCA", "Descrição"},
                                                              {"TIPO_COBRANCA", "Tipo"},
                                                              {"DESCRICAO_PADRAO", "Padrão"}};
    // Field names are plain ASCII, while the titles carry accents and must be decoded as UTF-8.
    for (const auto &[campo, titulo] : especies)
        entidade::Coluna(grdEspecieCobranca, QLatin1String(campo), QString::fromUtf8(titulo), 120);
    // Botoes receives the addresses of the member pointers and fills them in; AbrePreferencias and
    // the click handlers rely on them afterwards.
    Botoes(abaEspecie, grdEspecieCobranca, QStringLiteral("Especie"), false, {&B_AdicionaEspecie, &B_ModificaEspecie, &B_ExcluiEspecie},
           [this](int acao) { EspecieCobrancaClick(acao); });

    // ---- collection instructions
    Q_Instrucao_Cliente = std::make_unique<data::TQuery>();
    upd_Instrucao_Cliente = std::make_unique<data::TUpdateSQL>();
    dsInstrucao_Cliente = std::make_unique<data::TDataSource>();
    data::TQuery *i = Q_Instrucao_Cliente.get();
    i->Name = QStringLiteral("Q_Instrucao_Cliente");
    i->CachedUpdates = true;
    // The left join keeps an instruction row in the list even when its code has no entry in
    // INSTRUCAO_COBRANCA; its description is then null.
    i->SQL() << QStringLiteral("SELECT I.ID_INSTRUCAO_CLIENTE, I.CODIGO_CLIENTE, I.CODIGO_INSTRUCAO_COBRANCA, "
                               "I.COMPLEMENTO,")
             << QStringLiteral("       IC.DESCRICAO, C.RAZAO_SOCIAL")
             << QStringLiteral("  FROM VORNA_FIN.INSTRUCAO_CLIENTE I")
             << QStringLiteral("  JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = I.CODIGO_CLIENTE")
             << QStringLiteral("  LEFT JOIN VORNA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = "
                               "I.CODIGO_INSTRUCAO_COBRANCA")
             << QStringLiteral(" WHERE I.CODIGO_CLIENTE = :CODIGO_CLIENTE");
    entidade::ComandosPorChave(upd_Instrucao_Cliente.get(), QStringLiteral("VORNA_FIN.INSTRUCAO_CLIENTE"),
                               QStringLiteral("ID_INSTRUCAO_CLIENTE"),
                               {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
                                QStringLiteral("COMPLEMENTO")});
    i->UpdateObject = upd_Instrucao_Cliente.get();
    dsInstrucao_Cliente->SetDataSet(i);
    // This list has no default flag, so the key and the client's code are all that a new row is
    // given here.
    i->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_INSTRUCAO_CLIENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_INSTRUCAO_CLIENTE"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    };
    grdInstrucaoCliente =
        GradePreferencia(this, abaInstrucao, QStringLiteral("grdInstrucaoCliente"), dsInstrucao_Cliente.get());
    const std::pair<const char *, const char *> instrucoes[] = {
        {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"}, {"DESCRICAO", "Descrição"}, {"COMPLEMENTO", "Complemento"}};
    for (const auto &[campo, titulo] : instrucoes)
        entidade::Coluna(grdInstrucaoCliente, QLatin1String(campo), QString::fromUtf8(titulo), 160);
    Botoes(abaInstrucao, grdInstrucaoCliente, QStringLiteral("Instrucao"), true,
           {&B_AdicionaInstrucao, &B_ModificaInstrucao, &B_ExcluiInstrucao},
           [this](int acao) { InstrucaoCobrancaClick(acao); });
}

// Reads both lists for the current client and sets the six buttons to the screen's editing state.
// The click handlers call it again when a list still belongs to another client code.
void TF_Entidade2_Cliente::AbrePreferencias() {
    const QVariant codigo = CodigoCliente();
    for (data::TQuery *q : {Q_Especie_Cobranca.get(), Q_Instrucao_Cliente.get()}) {
        // Closed first, so that the new parameter takes effect and no row of the previous client
        // stays in view.
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(codigo);
        q->Open();
    }
    for (TButton *b : {B_AdicionaEspecie, B_ModificaEspecie, B_ExcluiEspecie, B_AdicionaInstrucao,
                       B_ModificaInstrucao, B_ExcluiInstrucao})
        b->SetEnabled(editavel_);
}

// Runs before a collection kind is posted. The flag is put in order first, then the kind's own
// permission is checked, and last the other rows of the client.
void TF_Entidade2_Cliente::EspecieCobrancaAntesDeGravar(data::TDataSet *d) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    // The stored flag is 0 or 1 only: a 2, for instance, becomes 0.
    const int padrao = c("PADRAO").AsInteger() == 1 ? 1 : 0;
    c("PADRAO").SetAsInteger(padrao);
    // The SELECT computes this text only on reading, so it is set here to keep the grid right
    // without reopening the list.
    c("DESCRICAO_PADRAO").SetAsString(cliente::DescricaoPadrao(padrao));
    const QVariant id = c("ID_ESPECIE_COBRANCA").Value();
    data::TQuery especie;
    especie.SQL() << QStringLiteral(
        "SELECT DESCRICAO, PERMITE_PADRAO FROM VORNA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID");
    especie.ParamByName(QStringLiteral("ID")).SetValue(id);
    especie.Open();
    // A kind that is not found skips the permission check and goes on to the test for a second
    // default.
    if (!especie.IsEmpty()) {
        if (const auto recusa = cliente::RecusaEspeciePadrao(
                padrao, id, especie.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                especie.FieldByName(QStringLiteral("PERMITE_PADRAO")).Value()))
            throw data::Exception(*recusa);
    }
    // A row that is not the default cannot make a second one, so the count is spared.
    if (padrao != 1) return;
    // every other row of the client is written as soon as it is kept, so the
    // stored rows are the list but this one
    const QVariant outras = especie.Database()->ExecuteScalar(
        QStringLiteral("SELECT count(*) FROM VORNA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = $1 AND "
                       "PADRAO = 1 AND ID_ESPECIE_COBRANCA_CLIENTE <> $2"),
        {c("CODIGO_CLIENTE").Value(), c("ID_ESPECIE_COBRANCA_CLIENTE").Value()});
    // The row being posted is left out by its key. With row 7 posted as default and row 9 stored
    // as default the count is 1 and the post is refused; with 7 as the only default it is 0 and
    // passes.
    if (outras.toLongLong() == 0) return;
    MessageDlg(cliente::AvisoSegundaEspeciePadrao(), mtWarning, {mbOK});
    // The user has just read the warning, so the post is broken off with Abort instead of an
    // exception with a text of its own.
    data::Abort();
}

// True means that the client's row can be relied on: either nothing was being edited or the save
// went through. False stops the caller before a dialog opens.
bool TF_Entidade2_Cliente::GravaClienteParaEspecie() {
    if (!editavel_) return false;
    if (!Editando()) return true;
    // This turns true only when all three steps pass. They run left to right and stop at the first
    // failure, so the client is not saved after a failed check.
    bool ok = false;
    // the billing postal code and the head office's CNPJ first; a foreign
    // client's postal code always passes
    ui::Dispatcher::Run(this, [&] { ok = ValidaCEP(Texto("CEP_COBRANCA")) && ValidaCNPJMatriz() && GravaCliente(); });
    // The save may have taken the record out of editing; it is put back whatever the result, so
    // the user can go on typing.
    if (!Editando()) qryCliente->Edit();
    return ok;
}

void TF_Entidade2_Cliente::EspecieCobrancaClick(int acao) {
    if (!editavel_) return;
    // One enabled button of the three is enough to go on; only when all are disabled does the
    // click end here.
    if (!B_AdicionaEspecie->Enabled() && !B_ModificaEspecie->Enabled() && !B_ExcluiEspecie->Enabled()) return;
    data::TQuery *q = Q_Especie_Cobranca.get();
    // the row needs the client's code stored: a failed save stops here
    if (!GravaClienteParaEspecie()) return;
    // Saving may have changed the client's code since the list was opened. Both sides are compared
    // as text, so a number 15 and a string "15" count as equal.
    if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
        AbrePreferencias();
    AbreDialogo<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca>(this, q, dsEspecie_Cobranca.get(), acao);
}

void TF_Entidade2_Cliente::InstrucaoCobrancaClick(int acao) {
    if (!editavel_) return;
    if (!B_AdicionaInstrucao->Enabled() && !B_ModificaInstrucao->Enabled() && !B_ExcluiInstrucao->Enabled())
        return;
    data::TQuery *q = Q_Instrucao_Cliente.get();
    // saved first, and in editing again whatever the save gave; a failed
    // save opens no dialog
    const bool gravou = GaranteCliente();
    // This comes before the test of the result, because the record has to be back in editing on
    // the failing path too.
    if (!Editando()) qryCliente->Edit();
    if (!gravou) return;
    // Without this check a new row would carry the client's current code while the list still
    // showed the rows of the code it was opened with.
    if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
        AbrePreferencias();
    AbreDialogo<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca>(this, q, dsInstrucao_Cliente.get(), acao);
}
