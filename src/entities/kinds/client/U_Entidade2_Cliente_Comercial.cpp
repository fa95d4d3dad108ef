// The client screen's commercial information: the client type, size,
// service type, floor area, staff, tray flag, audience, sales channel and
// level, each code checked as its edit is left and shown with its
// description. The service type's first item fixes floor area, staff, level
// and tray flag; client type and service type decide the channel. A change
// to a client type that keeps default price tables replaces the client's.
#include "entities/core/ConstrutorTela.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/ComercialCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include <QScopeGuard>

#include <functional>

using namespace ui;

namespace {

// The session list that hands the client's service type to a lookup.
constexpr int kListaAtendimento = 64;

// Tests the text of the value: null, blanks and "0" all count as no code, so a code cleared to
// null and one typed as 0 take the same path in CodigoComercialExit.
bool Nulo(const QVariant &v) {
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toString().trimmed() == QLatin1String("0");
}
// Null, blank or non-numeric text gives 0, which the exits below read as "no code": "12" gives 12,
// "12a" gives 0.
qint64 Numero(const data::TField &f) {
    return f.IsNull() ? 0 : f.AsString().trimmed().toLongLong();
}
// Moving the focus is a best effort. An exception here is swallowed so that it cannot take the
// place of the Abort that CancelaSaida raises right after.
void Foca(TWinControl *c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}
// An exit that moves the focus leaves the edit it stands in once more: that
// second exit is not run, so a cancelled exit cannot call itself again.
bool emSaida = false;
// One flag serves all the edits: while an exit runs, another exit fired by a focus move returns at
// once, whichever edit it belongs to.
void Guardada(const std::function<void()> &saida) {
    if (emSaida) return;
    emSaida = true;
    // The flag is reset by a scope guard because an exit often ends in Abort. Without it, one
    // refused code would switch off the exit checks from then on.
    auto volta = qScopeGuard([] { emSaida = false; });
    saida();
}

// A warning; with `foco`, the focus goes back there; the exit is cancelled.
[[noreturn]] void CancelaSaida(const QString &texto, TWinControl *foco) {
    // The message comes before the focus move, and Abort ends the call by exception. Callers rely
    // on that: the code after a CancelaSaida runs with the condition already met.
    MessageDlg(texto, mtWarning, {mbOK});
    Foca(foco);
    data::Abort();
}

} // namespace

// Lays out one row per entry: label, code edit, optional search button and a read-only
// description. The entries carry the addresses of the form's own pointers, which are filled here,
// so those members can be used only after this has run. With y = 8 and passo = 44 the second label
// sits at 52 and its edit at 68.
void TF_Entidade2_Cliente::MontaCodigos(TWinControl *p, std::initializer_list<LinhaCodigo> linhas, int y, int passo,
                                        int largura, const std::function<void(TDBEdit *)> &pesquisa) {
    const entidade::Construtor k{this, dsCliente.get()};
    auto fixo = [](TDBEdit *e) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
        return e;
    };
    for (const LinhaCodigo &l : linhas) {
        const QString campo = QLatin1String(l.campo);
        k.Rotulo(p, QString::fromUtf8(l.caption), 8, y, 200);
        TDBEdit *edit = *l.edit = k.Edit(p, QStringLiteral("dbe") + campo, campo, 8, y + 16, 70);
        // The lambda copies `pesquisa` and `edit`, since both the parameter and the local are gone
        // by the time the button is clicked. An entry with a null button address gets a read-only
        // code as well, as the sales channel does.
        if (l.botao)
            *l.botao = k.Pesquisa(p, QStringLiteral("sb") + campo, edit, 80, y + 16, [pesquisa, edit] { pesquisa(edit); });
        else
            fixo(edit);
        *l.desc = fixo(k.Edit(p, QStringLiteral("dbeDescricao") + campo, QLatin1String(l.descricao), 106, y + 16, largura));
        y += passo;
    }
}

// Builds the tab in a fixed order: the edits first, because the exits wired further down
// dereference the pointers MontaCodigos fills, then the queries that the exits and the check of
// the service type reuse.
void TF_Entidade2_Cliente::MontaComercial() {
    const entidade::Construtor k{this, dsCliente.get()};
    TWinControl *p = tsInformacoesComerciais;
    MontaCodigos(
        p,
        {{"Tipo Cliente", "CODIGO_TIPO_CLIENTE", "DESCRICAO_TIPO_CLIENTE", &dbeTipoCliente, &dbeDescricaoTipoCliente,
          &sbTipoCliente},
         {"Tamanho", "ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO", &dbeTamanho, &dbeDescricaoTamanho, &sbTamanho},
         {"Tipo Atendimento", "ID_TIPO_ATENDIMENTO", "DESCRICAO_TIPO_ATENDIMENTO", &dbeTipoAtendimento,
          &dbeDescricaoTipoAtendimento, &sbTipoAtendimento},
         {"Metragem", "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM", &dbeMetragem, &dbeDescricaoMetragem,
          &sbMetragem},
         {"Funcionários", "ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO", &dbeFuncionarios,
          &dbeDescricaoFuncionarios, &sbFuncionarios},
         {"Publico Vendas", "ID_PUBLICO_VENDAS", "DESCRICAO_PUBLICO_VENDAS", &dbePublicoVendas,
          &dbeDescricaoPublicoVendas, &sbPublicoVendas},
         // the channel is set by the exits only
         {"Canal Vendas", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS", &dbeCanalVendas, &dbeDescricaoCanalVendas,
          nullptr},
         {"Nível", "ID_CLIENTE_NIVEIS", "NIVEL", &dbeNivel, &dbeDescricaoNivel, &sbNivel}},
        8, 44, 320, [this](TDBEdit *e) { PesquisaComercial(e); });
    k.Rotulo(p, QStringLiteral("Detalhe"), 440, 8, 140);
    dbeDetalheTipoCliente =
        k.Edit(p, QStringLiteral("dbeDetalheTipoCliente"), QStringLiteral("DETALHE_TIPO_CLIENTE"), 440, 24, 400);
    dbeDetalheTipoCliente->SetReadOnly(true);
    dbeDetalheTipoCliente->SetTabStop(false);
    dbeDetalheTipoCliente->SetColor(clBtnFace);
    // Below the eight code rows: 8 + 8 * 44 = 360, while the last row starts at 316. A row added
    // to the list above needs this factor raised too, or the radio group covers it.
    const int y = 8 + 8 * 44;
    rgBandejado = k.Radios(p, QStringLiteral("rgBandejado"), QStringLiteral("Bandejado"), QStringLiteral("BANDEJADO"),
                           {QStringLiteral("Não"), QStringLiteral("Sim"), QStringLiteral("N/A")},
                           {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}, 8, y, 300, 44, 3);

    // These exits go through Guardada because a refused code moves the focus, which would fire the
    // exit again.
    dbeTipoCliente->OnExit = [this](TObject *s) { Guardada([&] { dbeTipoClienteExit(s); }); };
    dbeTipoAtendimento->OnExit = [this](TObject *s) { Guardada([&] { dbeTipoAtendimentoExit(s); }); };
    // The loop variable is captured by value, so each handler keeps its own edit. The sales
    // channel is absent here: its edit is read-only and its value comes from BuscaCanalVendas.
    for (TDBEdit *e : {dbeTamanho, dbeMetragem, dbeFuncionarios, dbePublicoVendas, dbeNivel})
        e->OnExit = [this, e](TObject *) { Guardada([&] { CodigoComercialExit(e); }); };

    // Built once and kept with the form; BuscaCanalVendas closes it, binds new values and opens it
    // again.
    Q_BuscaCanalVendas = std::make_unique<data::TQuery>();
    Q_BuscaCanalVendas->Name = QStringLiteral("Q_BuscaCanalVendas");
    Q_BuscaCanalVendas->SQL() << cliente::SqlBuscaCanalVendas();
    // the save's check of the commercial information reads the same items
    Q_ValidaTipoAtendimento = std::make_unique<data::TQuery>();
    Q_ValidaTipoAtendimento->Name = QStringLiteral("Q_ValidaTipoAtendimento");
    // COALESCE turns an item's null into 0, and ConfereTipoAtendimento binds 0 for a null client
    // field. Both sides empty therefore match, which a plain comparison of nulls in SQL would not
    // give.
    Q_ValidaTipoAtendimento->SQL() << QStringLiteral(
        "SELECT 1 FROM VORNA_VEN.TIPO_ATENDIMENTO_ITEM WHERE ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO AND "
        "COALESCE(BANDEJADO, 0) = :BANDEJADO AND COALESCE(ID_CLIENTE_METRAGEM, 0) = :ID_CLIENTE_METRAGEM AND "
        "COALESCE(ID_CLIENTE_FUNCIONARIOS, 0) = :ID_CLIENTE_FUNCIONARIOS AND COALESCE(ID_CLIENTE_NIVEIS, 0) = "
        ":ID_CLIENTE_NIVEIS");
}

// True when some item of the service type, not just the first, agrees with the record in tray
// flag, floor area, staff and level together. A record with service type 5, no tray flag, floor
// area 3, no staff and level 2 is looked up as 5, 0, 3, 0, 2.
bool TF_Entidade2_Cliente::ConfereTipoAtendimento(data::TDataSet *d) {
    data::TQuery *q = Q_ValidaTipoAtendimento.get();
    q->Close();
    for (const char *c :
         {"ID_TIPO_ATENDIMENTO", "BANDEJADO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS"})
        q->ParamByName(QLatin1String(c)).SetValue(Numero(d->FieldByName(QLatin1String(c))));
    q->Open();
    const bool confere = !q->IsEmpty();
    q->Close();
    return confere;
}

// Writes the channel and its description into the client row, so the callers put the row into edit
// first. The client type is read from the row itself and must be current before the call.
void TF_Entidade2_Cliente::BuscaCanalVendas(qint64 idTipoAtendimento) {
    data::TQuery *q = Q_BuscaCanalVendas.get();
    q->Close();
    q->ParamByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).SetValue(idTipoAtendimento);
    q->ParamByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).SetValue(Numero(Campo(QStringLiteral("CODIGO_TIPO_CLIENTE"))));
    q->Open();
    for (const char *c : {"ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"}) {
        // With no matching channel both fields are emptied, so the channel of an earlier
        // combination does not stay behind.
        if (q->IsEmpty())
            Campo(QLatin1String(c)).Clear();
        else
            Campo(QLatin1String(c)).SetValue(q->FieldByName(QLatin1String(c)).Value());
    }
    q->Close();
}

// Runs in two parts. The first looks the type up, and only when the code changed; the second
// compares the type's key with the one last handled and may replace the client's price tables. The
// second part runs on an unchanged code too, which is what lets a failed replacement be tried
// again.
void TF_Entidade2_Cliente::dbeTipoClienteExit(TObject *) {
    if (!Editavel() || !qryCliente->Active()) return;
    if (!Editando()) qryCliente->Edit();
    const qint64 codigo = Numero(Campo(QStringLiteral("CODIGO_TIPO_CLIENTE")));
    if (codigo != 0) {
        // Leaving the edit with the code already looked up costs no query and leaves the copied
        // fields alone.
        if (codigo != vCodigoTipoClienteOld) {
            vCodigoTipoClienteOld = codigo;
            data::TQuery t;
            t.SQL() << QStringLiteral("SELECT SEQUENCIAL_TIPO_CLIENTE, DESCRICAO, DETALHES, "
                                      "COALESCE(UTILIZA_TABELA_PRECO_PADRAO, 0) AS UTILIZA_TABELA_PRECO_PADRAO, "
                                      "SEQUENCIAL_TABELA_PRECO FROM VORNA_FIN.TIPO_CLIENTE WHERE "
                                      "CODIGO_TIPO_CLIENTE = :CODIGO");
            t.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo);
            t.Open();
            if (t.IsEmpty()) {
                // left again with the same code, it is checked again
                vCodigoTipoClienteOld = 0;
                CancelaSaida(QStringLiteral("Tipo Cliente não Cadastrado!"), dbeTipoCliente);
            }
            // Pairs of client field and type column. The key and the price table flag copied here
            // are read back from the row below to decide on the price tables.
            const std::pair<const char *, const char *> copia[] = {
                {"DESCRICAO_TIPO_CLIENTE", "DESCRICAO"},
                {"DETALHE_TIPO_CLIENTE", "DETALHES"},
                {"SEQUENCIAL_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE"},
                {"UTILIZA_TABELA_PRECO_PADRAO", "UTILIZA_TABELA_PRECO_PADRAO"},
                {"TIPO_CLIENTE_SEQ_TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO"}};
            for (const auto &[destino, origem] : copia)
                Campo(QLatin1String(destino)).SetValue(t.FieldByName(QLatin1String(origem)).Value());
            // The channel depends on client type and service type together, so it is looked up
            // here only if a service type is already set.
            const qint64 atendimento = Numero(Campo(QStringLiteral("ID_TIPO_ATENDIMENTO")));
            if (atendimento != 0) BuscaCanalVendas(atendimento);
        }
    } else {
        // The code itself is cleared as well, so a typed 0 ends up as null in the row.
        for (const char *c : {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE",
                              "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
            Campo(QLatin1String(c)).Clear();
        vCodigoTipoClienteOld = 0;
        Campo(QStringLiteral("UTILIZA_TABELA_PRECO_PADRAO")).SetAsInteger(0);
    }
    // Read from the row after both branches, as the lookup and the clearing each set the field.
    V_UtilizaTabelaPrecoPadrao = Campo(QStringLiteral("UTILIZA_TABELA_PRECO_PADRAO")).AsInteger() == 1;
    const QVariant sequencial = Campo(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).Value();
    if (cliente::SubstituiTabelas(V_SequencialTipoCliente_OLD, sequencial, V_UtilizaTabelaPrecoPadrao)) {
        // a failed client save leaves the old type's key, so leaving the
        // edit again tries once more
        if (!SubstituiTabelasPreco()) return;
    }
    // Reached when nothing had to be replaced or the replacement went through; from here on this
    // key counts as the handled one.
    V_SequencialTipoCliente_OLD = sequencial;
}

// Returns false only when a new client could not be saved first. The replacement itself is done by
// a database function, so the price table list has to be read again afterwards.
bool TF_Entidade2_Cliente::SubstituiTabelasPreco() {
    // the client's tables need the client stored: a new one is saved first
    if (qryCliente->State() == data::TDataSetState::dsInsert) {
        const bool gravou = GaranteCliente();
        // The save can take the row out of edit. It is put back whether or not the save succeeded,
        // before the result is looked at.
        if (!Editando()) qryCliente->Edit();
        if (!gravou) return false;
    }
    data::TDatabase *db = qryCliente->Database();
    entidade::IniciaTransacao(db);
    // The function takes the type's key first and the client's code second. The Commit that
    // follows ends the transaction, so whatever else was pending in it is stored along with the
    // new tables.
    entidade::EmSavepoint(db, QStringLiteral("tabela_preco_tipo_cliente"), [&] {
        db->Execute(QStringLiteral("SELECT pkg_tipo_cliente.atualizar_tabela_preco_cliente($1, $2)"),
                    {Campo(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).Value(), CodigoCliente()});
    });
    db->Commit();
    // The query can still be null here. When it exists, the client code is bound again, since a
    // client that was new has only just been stored.
    if (Q_TabelaPreco) {
        Q_TabelaPreco->Close();
        Q_TabelaPreco->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        Q_TabelaPreco->Open();
    }
    return true;
}

// A changed service type overwrites tray flag, floor area, staff and level with its first item,
// then refreshes their descriptions and the channel. An empty one clears the dependent codes
// instead.
void TF_Entidade2_Cliente::dbeTipoAtendimentoExit(TObject *) {
    if (!Editavel() || !qryCliente->Active()) return;
    if (!Editando()) qryCliente->Edit();
    const qint64 atendimento = Numero(Campo(QStringLiteral("ID_TIPO_ATENDIMENTO")));
    // Calls the checks directly and not through OnExit: when this method itself runs as an exit,
    // Guardada would skip them.
    auto codigos = [this] {
        for (TDBEdit *e : {dbeMetragem, dbeFuncionarios, dbeNivel})
            CodigoComercialExit(e);
    };
    if (atendimento == 0) {
        Campo(QStringLiteral("DESCRICAO_TIPO_ATENDIMENTO")).Clear();
        for (const char *c : {"ID_CLIENTE_NIVEIS", "NIVEL", "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM",
                              "ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO", "ID_TIPO_ATENDIMENTO"})
            Campo(QLatin1String(c)).Clear();
        vIdTipoAtendimentoOld = 0;
        // the tray flag stays as it was
        BuscaCanalVendas(0);
        // The three codes are null by now, so these calls just clear descriptions and return
        // before the warning about the missing service type.
        codigos();
        return;
    }
    if (Numero(Campo(QStringLiteral("CODIGO_TIPO_CLIENTE"))) == 0)
        CancelaSaida(QStringLiteral("É Necessário informar o Tipo de Cliente!"), dbeTipoCliente);
    // An unchanged type stops here, so a floor area, staff or level chosen by hand after the first
    // lookup is not overwritten by the item again.
    if (atendimento == vIdTipoAtendimentoOld) return;
    vIdTipoAtendimentoOld = atendimento;
    data::TDatabase *db = qryCliente->Database();
    const QVariant descricao = db->ExecuteScalar(
        QStringLiteral("SELECT DESCRICAO FROM VORNA_VEN.TIPO_ATENDIMENTO WHERE ID_TIPO_ATENDIMENTO = $1"),
        {atendimento});
    if (!descricao.isValid()) return;
    Campo(QStringLiteral("DESCRICAO_TIPO_ATENDIMENTO")).SetValue(descricao);
    // The order by item key decides which item is the first, and that row alone supplies the
    // values below.
    data::TQuery itens;
    itens.SQL() << QStringLiteral("SELECT ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO "
                                  "FROM VORNA_VEN.TIPO_ATENDIMENTO_ITEM WHERE ID_TIPO_ATENDIMENTO = :ID ORDER BY "
                                  "ID_TIPO_ATENDIMENTO_ITEM");
    itens.ParamByName(QStringLiteral("ID")).SetValue(atendimento);
    itens.Open();
    if (itens.IsEmpty()) {
        // left again with the same type, it is checked again
        vIdTipoAtendimentoOld = 0;
        CancelaSaida(QStringLiteral("Itens do Tipo de Atendimento não Cadastrado!"), dbeTipoAtendimento);
    }
    for (const char *c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "BANDEJADO"})
        Campo(QLatin1String(c)).SetValue(itens.FieldByName(QLatin1String(c)).Value());
    // Must follow the copy above, because the checks read the new codes from the row to find their
    // descriptions.
    codigos();
    BuscaCanalVendas(atendimento);
}

// One check for several codes, driven by the entry found under the edit's field name. The entry
// says whether the exit may open the row for editing, whether an empty code is cleared and whether
// the service type is needed.
void TF_Entidade2_Cliente::CodigoComercialExit(TDBEdit *edit) {
    const cliente::CodigoComercial *c = cliente::CodigoComercialDe(edit->DataField());
    if (!c || !Editavel() || !qryCliente->Active()) return;
    if (!Editando()) {
        if (!c->poeEmEdicao) return;
        qryCliente->Edit();
    }
    data::TField &codigo = Campo(QLatin1String(c->campo));
    // Comes before the service type test, so an empty code can be left without a service type.
    if (Nulo(codigo.Value())) {
        Campo(QLatin1String(c->descricao)).Clear();
        if (c->limpaCodigo) codigo.Clear();
        return;
    }
    const qint64 atendimento = Numero(Campo(QStringLiteral("ID_TIPO_ATENDIMENTO")));
    if (c->porAtendimento && atendimento == 0) {
        MessageDlg(cliente::AvisoSemTipoAtendimento(), mtWarning, {mbOK});
        data::Abort();
    }
    // The order matters: the code is the first value and, for entries with doItem, the service
    // type the second.
    QVariantList valores{Numero(codigo)};
    if (c->doItem) valores << atendimento;
    const QVariant d = qryCliente->Database()->ExecuteScalar(cliente::SqlDescricaoComercial(*c), valores);
    // CancelaSaida does not return, so the description below is written only for a code that was
    // found. The refused code stays in the edit to be corrected.
    if (!d.isValid()) CancelaSaida(QString::fromUtf8(c->naoCadastrado), edit);
    Campo(QLatin1String(c->descricao)).SetValue(d);
}

// Picks the list by the edit's field, stores the chosen code and then runs the same check as
// leaving the edit, so a picked code and a typed one end in the same state.
void TF_Entidade2_Cliente::PesquisaComercial(TDBEdit *edit) {
    if (!Editavel() || !qryCliente->Active() || !F_PesquisaGlobal5) return;
    if (!Editando()) qryCliente->Edit();
    Foca(edit);
    const QString campo = edit->DataField();
    QString sql;
    if (const cliente::CodigoComercial *c = cliente::CodigoComercialDe(campo)) {
        if (c->porAtendimento && Numero(Campo(QStringLiteral("ID_TIPO_ATENDIMENTO"))) == 0) {
            MessageDlg(cliente::AvisoSemTipoAtendimento(), mtWarning, {mbOK});
            return;
        }
        sql = cliente::SqlListaComercial(*c);
        // The list is emptied before the insert so that it holds one number: the subselect below
        // stands where a single value is expected and would fail with two rows.
        LimpaClausulaIn(kListaAtendimento);
        InsereClausulaIn(kListaAtendimento, Numero(Campo(QStringLiteral("ID_TIPO_ATENDIMENTO"))));
        // The lookup receives finished SQL text, so the parameter is replaced by a read of session
        // list 64. The service type number itself never becomes part of the text.
        sql.replace(QStringLiteral(":ID_TIPO_ATENDIMENTO"),
                    QStringLiteral("(SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)").arg(kListaAtendimento));
    } else if (edit == dbeTipoCliente) {
        sql = QStringLiteral("SELECT CODIGO_TIPO_CLIENTE AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                             "VORNA_FIN.TIPO_CLIENTE ORDER BY 1");
    } else {
        sql = QStringLiteral("SELECT ID_TIPO_ATENDIMENTO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                             "VORNA_VEN.TIPO_ATENDIMENTO ORDER BY 1");
    }
    const QVariant v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QString());
    // Nothing chosen leaves the code as it was, though the row is already in edit by now.
    if (!v.isValid() || v.isNull()) return;
    Campo(campo).SetValue(v);
    // Setting the field does not fire the edit's OnExit, hence the direct call for whichever edit
    // was searched.
    if (edit == dbeTipoCliente)
        dbeTipoClienteExit(edit);
    else if (edit == dbeTipoAtendimento)
        dbeTipoAtendimentoExit(edit);
    else
        CodigoComercialExit(edit);
}
