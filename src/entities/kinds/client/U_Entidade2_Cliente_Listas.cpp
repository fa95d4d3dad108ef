// The client screen's "Contatos" and "Seções" tabs: rows typed in their
// grids and written as each is posted or deleted, into the entity record's
// transaction. A row short of what it needs is refused silently; a section
// whose price table the current company lacks is refused with a message.
#include "entities/core/GradeEntidade.h"
#include "entities/kinds/client/U_PropriedadeRuralAgricola.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/ComandosTabela.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Dependente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include <QScopeGuard>

using namespace ui;

namespace {

// Text made of spaces alone counts as empty, so a name of three blanks is refused like a missing
// one.
bool Vazio(data::TDataSet *d, const char *campo) {
    return d->FieldByName(QLatin1String(campo)).AsString().trimmed().isEmpty();
}

// Writes a grid's row as it is posted or deleted.
void GravaNaHora(data::TQuery *q, const QString &nome) {
    // The queries given here cache their updates, so a post or delete stays in memory until it is
    // applied; these handlers apply it at once. The name is captured by value because the handlers
    // outlive this call: "contato_cliente" gives "grava_contato_cliente" for a post and
    // "exclui_contato_cliente" for a delete.
    q->AfterPost = [nome](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("grava_") + nome);
    };
    q->AfterDelete = [nome](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("exclui_") + nome);
    };
}

// The description of the current company's price table of that number.
QVariant TabelaDaEmpresa(data::TDatabase *db, const QString &numero, const char *coluna) {
    // A blank number gives an invalid variant without a query, and callers treat that like a
    // number not found. `coluna` is either the key or the description; it is pasted into the SQL
    // text and so must be a fixed column name, while the number and the company are bound. If the
    // company has number 5 under the sequentials 12 and 30, the order and the limit pick 12 each
    // time.
    if (numero.trimmed().isEmpty()) return {};
    return db->ExecuteScalar(
        QStringLiteral("SELECT %1 FROM VORNA_VEN.TABELA_PRECO WHERE NUMERO_TABELA::text = $1 AND CODIGO_EMPRESA = $2 "
                       "ORDER BY SEQUENCIAL_TABELA_PRECO LIMIT 1")
            .arg(QLatin1String(coluna)),
        {numero.trimmed(), EmpresaAtual()});
}

void Foca(TWinControl *c) {
    if (c && c->CanFocus()) c->SetFocus();
}

} // namespace

// Buttons stand at x 680, just right of the 670 wide grids. They are 26 high and the callers step
// y by 30, which leaves a gap of 4 between them.
TButton *TF_Entidade2_Cliente::BotaoAba(TWinControl *aba, const QString &nome, const QString &caption, int y,
                                       std::function<void()> clique) {
    auto *b = Make<TButton>(this, nome, aba);
    b->SetCaption(caption);
    b->SetBounds(680, y, 90, 26);
    b->OnClick = [clique = std::move(clique)](TObject *) { clique(); };
    return b;
}

// Builds the queries, grids and buttons of four tabs and opens none of the queries. AbreListas
// opens the contacts and sections; the dependants and the rural properties are opened by their own
// click methods. The queries are held by members while grids and handlers keep plain pointers to
// them, so replacing a query here means rebuilding what points at it.
void TF_Entidade2_Cliente::MontaListas() {
    auto grade = [this](TWinControl *pai, const QString &nome, data::TDataSource *ds) {
        auto *g = Make<TDBGrid>(this, nome, pai);
        g->SetBounds(0, 0, 670, 540);
        g->SetDataSource(ds);
        return g;
    };

    // ---- contacts
    qryContatoCliente = std::make_unique<data::TQuery>();
    upd_ContatoCliente = std::make_unique<data::TUpdateSQL>();
    dsContatoCliente = std::make_unique<data::TDataSource>();
    data::TQuery *c = qryContatoCliente.get();
    c->Name = QStringLiteral("qryContatoCliente");
    // Needed for the update object: posted rows wait in the cache, and the SQL given below writes
    // them when GravaNaHora's handlers apply them.
    c->CachedUpdates = true;
    c->SQL() << QStringLiteral("SELECT ID_CLIENTE_CONTATO, CODIGO_CLIENTE, NOME, TELEFONE, E_MAIL, DATA_ANIVERSARIO "
                               "FROM VORNA_FIN.CLIENTE_CONTATO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY "
                               "ID_CLIENTE_CONTATO");
    upd_ContatoCliente->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIN.CLIENTE_CONTATO (ID_CLIENTE_CONTATO, CODIGO_CLIENTE, NOME, TELEFONE, E_MAIL, "
        "DATA_ANIVERSARIO) VALUES (:ID_CLIENTE_CONTATO, :CODIGO_CLIENTE, :NOME, :TELEFONE, :E_MAIL, "
        ":DATA_ANIVERSARIO)");
    // The client's code is left out on purpose of the SET list's scope: a contact changes its data
    // but stays with its client. The row is found by the OLD_ key, the value it had before the
    // edit.
    upd_ContatoCliente->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.CLIENTE_CONTATO SET NOME = :NOME, TELEFONE = :TELEFONE, E_MAIL = :E_MAIL, "
        "DATA_ANIVERSARIO = :DATA_ANIVERSARIO WHERE ID_CLIENTE_CONTATO = :OLD_ID_CLIENTE_CONTATO");
    upd_ContatoCliente->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.CLIENTE_CONTATO WHERE ID_CLIENTE_CONTATO = :OLD_ID_CLIENTE_CONTATO");
    c->UpdateObject = upd_ContatoCliente.get();
    dsContatoCliente->SetDataSet(c);
    // Gives the new row its key and its client before the user types. The client's code must exist
    // by then, which is why ContatoClick calls GaranteCliente before appending.
    c->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CLIENTE_CONTATO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CLIENTE_CONTATO"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    };
    // a contact needs its name, birthday and phone
    c->BeforeInsert = [](data::TDataSet *d) {
        if (basecomum::EmEdicao(d) && Vazio(d, "NOME") && Vazio(d, "DATA_ANIVERSARIO") && Vazio(d, "TELEFONE"))
            data::Abort();
    };
    c->BeforePost = [](data::TDataSet *d) {
        if (Vazio(d, "NOME") || Vazio(d, "DATA_ANIVERSARIO") || Vazio(d, "TELEFONE")) data::Abort();
    };
    GravaNaHora(c, QStringLiteral("contato_cliente"));
    grdContatos = grade(tsContatos, QStringLiteral("grdContatos"), dsContatoCliente.get());
    entidade::Coluna(grdContatos, QStringLiteral("NOME"), QStringLiteral("Contato"), 220);
    entidade::Coluna(grdContatos, QStringLiteral("DATA_ANIVERSARIO"), QStringLiteral("Data Aniversário"), 110);
    entidade::Coluna(grdContatos, QStringLiteral("TELEFONE"), QStringLiteral("Telefone"), 120);
    entidade::Coluna(grdContatos, QStringLiteral("E_MAIL"), QStringLiteral("E-Mail"), 200);
    B_AdicionaContato = BotaoAba(tsContatos, QStringLiteral("B_AdicionaContato"), QStringLiteral("Adiciona"), 0,
                                 [this] { ContatoClick(0); });
    B_ModificaContato = BotaoAba(tsContatos, QStringLiteral("B_ModificaContato"), QStringLiteral("Modifica"), 30,
                                 [this] { ContatoClick(1); });
    B_ExcluiContato = BotaoAba(tsContatos, QStringLiteral("B_ExcluiContato"), QStringLiteral("Exclui"), 60,
                               [this] { ContatoClick(2); });
    grdContatos->OnDblClick = [this](TObject *) { ContatoClick(1); };
    // the arrows post the row being typed before the grid moves
    grdContatos->OnKeyDown = [c](TObject *, Word &k, TShiftState) {
        if ((k == VK_UP || k == VK_DOWN) && basecomum::EmEdicao(c)) c->Post();
    };

    // ---- sections
    Q_Secao = std::make_unique<data::TQuery>();
    upd_Secao = std::make_unique<data::TUpdateSQL>();
    dsSecao = std::make_unique<data::TDataSource>();
    data::TQuery *s = Q_Secao.get();
    s->Name = QStringLiteral("Q_Secao");
    s->CachedUpdates = true;
    // The row stores SEQUENCIAL_TABELA_PRECO, but the user types NUMERO_TABELA, so the query
    // brings both. The number and the two descriptions come from the joined tables and are for
    // display; the commands below do not write them. Both joins are inner, so a row whose section
    // or price table is gone would not be listed.
    s->SQL() << QStringLiteral("SELECT S.ID_SECAO_COMERCIAL_CLIENTE, S.ID_SECAO_COMERCIAL, S.CODIGO_CLIENTE,")
             << QStringLiteral("       S.SEQUENCIAL_TABELA_PRECO, SC.DESCRICAO AS DESCRICAO_SECAO, TP.NUMERO_TABELA,")
             << QStringLiteral("       TP.DESCRICAO AS DESCRICAO_TABELA")
             << QStringLiteral("  FROM VORNA_VEN.SECAO_COMERCIAL_CLIENTE S")
             << QStringLiteral("  JOIN VORNA_VEN.SECAO_COMERCIAL SC ON SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL")
             << QStringLiteral("  JOIN VORNA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = "
                               "S.SEQUENCIAL_TABELA_PRECO")
             << QStringLiteral(" WHERE S.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY S.ID_SECAO_COMERCIAL_CLIENTE");
    upd_Secao->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL_CLIENTE, ID_SECAO_COMERCIAL, "
        "CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (:ID_SECAO_COMERCIAL_CLIENTE, :ID_SECAO_COMERCIAL, "
        ":CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO)");
    upd_Secao->ModifySQL << QStringLiteral(
        "UPDATE VORNA_VEN.SECAO_COMERCIAL_CLIENTE SET ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, "
        "SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO WHERE ID_SECAO_COMERCIAL_CLIENTE = "
        ":OLD_ID_SECAO_COMERCIAL_CLIENTE");
    upd_Secao->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_VEN.SECAO_COMERCIAL_CLIENTE WHERE ID_SECAO_COMERCIAL_CLIENTE = "
        ":OLD_ID_SECAO_COMERCIAL_CLIENTE");
    s->UpdateObject = upd_Secao.get();
    dsSecao->SetDataSet(s);
    // As with the contacts, the key and the client's code are set on append, so SecaoClick makes
    // sure of the client first.
    s->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_SECAO_COMERCIAL_CLIENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_SECAO_COMERCIAL_CLIENTE"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    };
    // The blank-row guard of the contacts again, here with the two fields the user fills in a
    // section.
    s->BeforeInsert = [](data::TDataSet *d) {
        if (basecomum::EmEdicao(d) && Vazio(d, "ID_SECAO_COMERCIAL") && Vazio(d, "NUMERO_TABELA")) data::Abort();
    };
    // Turns the typed table number into the key that is stored. With number 5 held by the current
    // company under sequential 12, the row is posted with 12. This has to happen before the post,
    // because AfterPost writes the row straight away.
    s->BeforePost = [](data::TDataSet *d) {
        if (Vazio(d, "ID_SECAO_COMERCIAL") || Vazio(d, "NUMERO_TABELA")) data::Abort();
        // a table number the current company lacks would leave the row without its table
        const QVariant k = TabelaDaEmpresa(static_cast<data::TQuery *>(d)->Database(), d->FieldByName(QStringLiteral("NUMERO_TABELA")).AsString(),
                                           "SEQUENCIAL_TABELA_PRECO");
        if (!k.isValid() || k.isNull()) {
            MessageDlg(QStringLiteral("Tabela de preço não cadastrada para a empresa!"), mtWarning, {mbOK});
            data::Abort();
        }
        d->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetValue(k);
    };
    GravaNaHora(s, QStringLiteral("secao_cliente"));
    grdSecoes = grade(tsSecoes, QStringLiteral("grdSecoes"), dsSecao.get());
    // Shorter than the other grids to leave room below for the hint label at y 524.
    grdSecoes->SetHeight(520);
    entidade::Coluna(grdSecoes, QStringLiteral("ID_SECAO_COMERCIAL"), QStringLiteral("Seção"), 70);
    entidade::Coluna(grdSecoes, QStringLiteral("DESCRICAO_SECAO"), QStringLiteral("Descrição"), 220);
    entidade::Coluna(grdSecoes, QStringLiteral("NUMERO_TABELA"), QStringLiteral("Tabela Preço"), 90);
    entidade::Coluna(grdSecoes, QStringLiteral("DESCRICAO_TABELA"), QStringLiteral("Descrição"), 220);
    // The two description columns are filled by lookups. The positions matter elsewhere too:
    // PesquisaSecao and SecaoColExit take 0 as the section, 2 as the table number, and
    // SecaoColExit takes 3 as the last column, so reordering the columns means changing those
    // methods.
    for (int i : {1, 3})
        grdSecoes->Columns()->Items(i)->SetReadOnly(true);
    auto *dica = Make<TLabel>(this, QStringLiteral("lblDicaSecao"), tsSecoes);
    dica->SetCaption(QStringLiteral(" <F3> - Pesquisa Seção e Tabela de Preço"));
    dica->SetBounds(0, 524, 400, 15);
    B_AdicionaSecao = BotaoAba(tsSecoes, QStringLiteral("B_AdicionaSecao"), QStringLiteral("Adiciona"), 0,
                               [this] { SecaoClick(0); });
    B_ExcluiSecao = BotaoAba(tsSecoes, QStringLiteral("B_ExcluiSecao"), QStringLiteral("Exclui"), 30,
                             [this] { SecaoClick(2); });
    grdSecoes->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3) PesquisaSecao();
    };
    grdSecoes->OnColExit = [this](TObject *) { SecaoColExit(); };

    // ---- dependants
    Q_Dependentes = std::make_unique<data::TQuery>();
    upd_Dependentes = std::make_unique<data::TUpdateSQL>();
    dsDependentes = std::make_unique<data::TDataSource>();
    data::TQuery *dep = Q_Dependentes.get();
    dep->Name = QStringLiteral("Q_Dependentes");
    dep->CachedUpdates = true;
    // Builds the arms of the CASE that turns the kinship code into its name, so grid and program
    // share the names given by Parentesco. For g = 1 it adds " WHEN 1 THEN '...'" with the name of
    // code 1. The names go into the SQL between quotes, so none may contain an apostrophe.
    QString graus;
    for (int g = 1; g <= 8; ++g)
        graus += QStringLiteral(" WHEN %1 THEN '%2'").arg(g).arg(cliente::Parentesco(g));
    dep->SQL() << QStringLiteral("SELECT D.SEQUENCIAL_DEPENDENTES, D.CODIGO_CLIENTE, D.NOME, D.DATA_NASCIMENTO, D.SEXO,")
               << QStringLiteral("       D.GRAU_PARENTESCO, D.RG, D.CPF, D.INATIVO,")
               << QStringLiteral("       CASE D.SEXO WHEN 'M' THEN 'Masculino' WHEN 'F' THEN 'Feminino' END AS "
                                 "SEXO_DEPENDENTE,")
               << QStringLiteral("       CASE D.GRAU_PARENTESCO") + graus + QStringLiteral(" END AS PARENTESCO")
               << QStringLiteral("  FROM VORNA_FIN.DEPENDENTES D WHERE D.CODIGO_CLIENTE = :CODIGO_CLIENTE")
               << QStringLiteral(" ORDER BY D.NOME");
    // SEXO_DEPENDENTE and PARENTESCO are missing from the list because the SELECT computes them;
    // the table has the codes behind them. The names are split at single spaces, so a doubled
    // space would add an empty name.
    entidade::ComandosPorChave(upd_Dependentes.get(), QStringLiteral("VORNA_FIN.DEPENDENTES"),
                               QStringLiteral("SEQUENCIAL_DEPENDENTES"),
                               QStringLiteral("CODIGO_CLIENTE NOME DATA_NASCIMENTO SEXO GRAU_PARENTESCO RG CPF INATIVO")
                                   .split(QLatin1Char(' ')));
    dep->UpdateObject = upd_Dependentes.get();
    dsDependentes->SetDataSet(dep);
    // Beside the key and the client, a new dependant starts with valid codes: SEXO M, kinship 1,
    // the first arm of the CASE above, and active.
    dep->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("SEQUENCIAL_DEPENDENTES"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_DEPENDENTES"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("SEXO")).SetAsString(QStringLiteral("M"));
        d->FieldByName(QStringLiteral("GRAU_PARENTESCO")).SetAsInteger(1);
        d->FieldByName(QStringLiteral("INATIVO")).SetAsInteger(0);
    };
    // The check runs on each post of this query, whichever screen asks for it. Unlike contacts and
    // sections, no handler set here applies the rows; the grid is read-only and the changes go
    // through the dependant dialogue.
    dep->BeforePost = [](data::TDataSet *d) { cliente::ConfereDependente(d); };
    grdDependentes = grade(tsDependentes, QStringLiteral("grdDependentes"), dsDependentes.get());
    grdDependentes->SetReadOnly(true);
    const std::pair<const char *, const char *> colunas[] = {
        {"NOME", "Nome"}, {"DATA_NASCIMENTO", "Data Nascimento"}, {"SEXO_DEPENDENTE", "Sexo"},
        {"PARENTESCO", "Grau Parentesco"}, {"CPF", "CPF"}, {"RG", "RG"}};
    for (const auto &[campo, titulo] : colunas)
        entidade::Coluna(grdDependentes, QLatin1String(campo), QString::fromUtf8(titulo), 100);
    // an inactive dependant in red, but while selected
    grdDependentes->OnDrawColumnCell = [](TObject *, TGridDrawCell &cell) {
        // Selection is tested first so the text stays white on the highlighted row. INATIVO is not
        // a column of the grid and is read from the row through the cell.
        if (cell.Selected)
            cell.TextColor = clWhite;
        else if (cell.Value(QStringLiteral("INATIVO")).toInt() == 1)
            cell.TextColor = clRed;
    };
    B_AdicionaDependente = BotaoAba(tsDependentes, QStringLiteral("B_AdicionaDependente"), QStringLiteral("Adiciona"),
                                    0, [this] { DependenteClick(0); });
    B_ModificaDependente = BotaoAba(tsDependentes, QStringLiteral("B_ModificaDependente"), QStringLiteral("Modifica"),
                                    30, [this] { DependenteClick(1); });
    B_ExcluiDependente = BotaoAba(tsDependentes, QStringLiteral("B_ExcluiDependente"), QStringLiteral("Exclui"), 60,
                                  [this] { DependenteClick(2); });
    grdDependentes->OnDblClick = [this](TObject *) {
        if (B_ModificaDependente->Enabled()) DependenteClick(1);
    };

    // ---- the entity's rural properties, kept by the rural property screen
    Q_Propriedade = std::make_unique<data::TQuery>();
    upd_Propriedade = std::make_unique<data::TUpdateSQL>();
    dsPropriedade = std::make_unique<data::TDataSource>();
    // Fills in the query and its update object, so it comes before the data source is attached and
    // the grid columns are named.
    entidade::PreparaConsultaPropriedadesAgricolas(Q_Propriedade.get(), upd_Propriedade.get());
    dsPropriedade->SetDataSet(Q_Propriedade.get());
    grdPropriedades = grade(tsPropriedades, QStringLiteral("grdPropriedades"), dsPropriedade.get());
    grdPropriedades->SetReadOnly(true);
    // The first of each pair is a field name of the prepared query and must match it exactly. Some
    // hold accents, as in "Endereço", hence the conversion from UTF-8 where the dependants' plain
    // names use Latin-1.
    const std::pair<const char *, const char *> propriedades[] = {
        {"Propriedade Rural", "Código"}, {"Nome", "Nome"}, {"Cidade", "Cidade"},
        {"UF", "UF"}, {"Endereço", "Endereço"}, {"CEP", "CEP"}};
    for (const auto &[campo, titulo] : propriedades)
        entidade::Coluna(grdPropriedades, QString::fromUtf8(campo), QString::fromUtf8(titulo), 100);
    B_AdicionaPropriedade = BotaoAba(tsPropriedades, QStringLiteral("B_AdicionaPropriedade"),
                                     QStringLiteral("Adiciona"), 0, [this] { PropriedadeClick(0); });
    B_ModificaPropriedade = BotaoAba(tsPropriedades, QStringLiteral("B_ModificaPropriedade"),
                                     QStringLiteral("Modifica"), 30, [this] { PropriedadeClick(1); });
    B_ExcluiPropriedade = BotaoAba(tsPropriedades, QStringLiteral("B_ExcluiPropriedade"), QStringLiteral("Exclui"),
                                   60, [this] { PropriedadeClick(2); });
    grdPropriedades->OnDblClick = [this](TObject *) { PropriedadeClick(1); };
}

// `acao` is 0 to add, 1 to modify and anything else to delete. The double click on the grid comes
// here as well, so the button's state is tested again: a disabled button also blocks that way in.
void TF_Entidade2_Cliente::PropriedadeClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = Q_Propriedade.get();
    TButton *b = acao == 0 ? B_AdicionaPropriedade : acao == 1 ? B_ModificaPropriedade : B_ExcluiPropriedade;
    if (!b->Enabled()) return;
    if (acao == 0 && !GaranteCliente()) return;
    // Read after GaranteCliente, so that an entity stored by that call is the one used. These rows
    // hang on the entity and not on the client's code.
    const QVariant entidade = Campo(QStringLiteral("ID_ENTIDADE")).Value();
    if (!q->Active() || q->ParamByName(QStringLiteral("ID_ENTIDADE")).Value.toString() != entidade.toString()) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
        q->Open();
    }
    // Tested after the query is opened for the current entity, so the answer is not about the rows
    // of an earlier one.
    if (acao != 0 && q->IsEmpty()) return;
    auto *tela = CreateForm<TF_PropriedadeRuralAgricola>(this, dsPropriedade.get());
    // Frees the form on every way out of the method, an exception included.
    auto libera = qScopeGuard([tela] { tela->Free(); });
    if (acao == 0)
        tela->NovoRegistro(q);
    else if (acao == 1)
        tela->AlteraRegistro(q);
    else
        tela->ExcluiRegistro(q, true, 0);
}

// Brings the contacts and sections to the current client. A query already open for that code is
// left as it is, so calling this before each append costs no reload and keeps the grid's place;
// after a change from client 42 to 43 both are closed and opened again with 43. Codes are compared
// as text, which does not depend on the type held by each variant.
void TF_Entidade2_Cliente::AbreListas() {
    const QVariant codigo = CodigoCliente();
    for (data::TQuery *q : {qryContatoCliente.get(), Q_Secao.get()}) {
        if (q->Active() && q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() == codigo.toString())
            continue;
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(codigo);
        q->Open();
    }
}

// Uses the same action numbers as PropriedadeClick. The row is edited in a dialogue of its own,
// which works on the query shown in the grid.
void TF_Entidade2_Cliente::DependenteClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = Q_Dependentes.get();
    TButton *b = acao == 0 ? B_AdicionaDependente : acao == 1 ? B_ModificaDependente : B_ExcluiDependente;
    if (!b->Enabled() || (acao != 0 && q->IsEmpty())) return;
    // the dependant needs the client's code stored
    if (acao == 0) {
        // GaranteCliente may store the client's record and take it out of edit. The earlier state
        // is remembered so the user can go on editing where they were.
        const bool editando = Editando();
        if (!GaranteCliente()) return;
        if (editando && !Editando()) qryCliente->Edit();
    }
    if (!q->Active() || q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString()) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        q->Open();
    }
    auto *d = CreateForm<TF_Entidade2_Cliente_Dependente>(this, dsDependentes.get());
    // Runs however the dialogue ends. The reload is what fills the sex and kinship texts, since
    // the database computes them, and it puts the row in its place in the order by name.
    auto libera = qScopeGuard([this, d, q] {
        d->Free();
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        q->Open();
    });
    if (acao == 0)
        d->NovoRegistro(q);
    else if (acao == 1)
        d->AlteraRegistro(q);
    else
        d->Exclui(q);
}

void TF_Entidade2_Cliente::ContatoClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = qryContatoCliente.get();
    if (acao == 0) {
        if (!B_AdicionaContato->Enabled()) return;
        // the contact needs the client's code stored
        const bool editando = Editando();
        if (!GaranteCliente()) return;
        if (editando && !Editando()) qryCliente->Edit();
        // Comes after GaranteCliente, because the client may just have received its code, and
        // before the append, so the new row goes into the list of that client.
        AbreListas();
        q->Append();
        Foca(grdContatos);
    } else if (acao == 1) {
        // A row already being typed is left alone, so a double click inside it does not restart
        // the edit or move the column.
        if (!B_ModificaContato->Enabled() || q->IsEmpty() || basecomum::EmEdicao(q)) return;
        q->Edit();
        Foca(grdContatos);
        grdContatos->SetSelectedIndex(0);
    } else {
        if (!B_ExcluiContato->Enabled() || q->IsEmpty()) return;
        if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) != mrYes) return;
        // A row not yet posted has nothing in the database to delete, so it is dropped. For a
        // stored row, Delete fires AfterDelete, which writes the removal at once.
        if (q->State() == data::TDataSetState::dsInsert) return q->Cancel();
        q->Delete();
    }
}

// Sections have no modify button: 0 adds and any other value deletes, the rows being changed
// directly in the grid. The steps around GaranteCliente, the edit state and AbreListas follow
// ContatoClick for the same reasons.
void TF_Entidade2_Cliente::SecaoClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = Q_Secao.get();
    if (acao == 0) {
        if (!B_AdicionaSecao->Enabled()) return;
        const bool editando = Editando();
        if (!GaranteCliente()) return;
        if (editando && !Editando()) qryCliente->Edit();
        AbreListas();
        q->Append();
        Foca(grdSecoes);
    } else {
        if (!B_ExcluiSecao->Enabled() || q->IsEmpty()) return;
        if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) != mrYes) return;
        if (q->State() == data::TDataSetState::dsInsert) return q->Cancel();
        q->Delete();
    }
}

// Works on the section column (0) and the table number column (2); on the two description columns
// it does nothing. A cancelled search returns before the row is put into edit, so it leaves no
// pending change.
void TF_Entidade2_Cliente::PesquisaSecao() {
    if (!editavel_ || !F_PesquisaGlobal5) return;
    data::TQuery *q = Q_Secao.get();
    const int coluna = grdSecoes->SelectedIndex();
    if (coluna == 0) {
        const QVariant v = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT DESCRICAO AS \"Descrição\", ID_SECAO_COMERCIAL AS \"Código\" FROM "
                           "VORNA_VEN.SECAO_COMERCIAL ORDER BY DESCRICAO"),
            2, 1, 2, pgWordSearch, QString());
        if (!v.isValid() || v.isNull()) return;
        if (!basecomum::EmEdicao(q)) q->Edit();
        q->FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).SetValue(v);
        q->FieldByName(QStringLiteral("DESCRICAO_SECAO"))
            .SetValue(BuscaCampo(QStringLiteral("VORNA_VEN.SECAO_COMERCIAL"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("ID_SECAO_COMERCIAL"), {}, v.toString()));
    } else if (coluna == 2) {
        const QVariant v = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT DESCRICAO AS \"Descrição\", NUMERO_TABELA AS \"Número\" FROM "
                           "VORNA_VEN.TABELA_PRECO ORDER BY DESCRICAO"),
            2, 1, 2, pgWordSearch, QString());
        if (!v.isValid() || v.isNull()) return;
        if (!basecomum::EmEdicao(q)) q->Edit();
        q->FieldByName(QStringLiteral("NUMERO_TABELA")).SetValue(v);
        // The search lists tables without regard to company, so the description is looked up again
        // for the current one. A number that company lacks gets no description here and is refused
        // by BeforePost.
        q->FieldByName(QStringLiteral("DESCRICAO_TABELA")).SetValue(TabelaDaEmpresa(q->Database(), v.toString(), "DESCRICAO"));
    }
}

// Refreshes the description beside the column being left, then makes the last column lead back to
// the first for continuous typing. The description must follow here because the user may type a
// code without using the search.
void TF_Entidade2_Cliente::SecaoColExit() {
    data::TQuery *q = Q_Secao.get();
    const int coluna = grdSecoes->SelectedIndex();
    if (basecomum::EmEdicao(q)) {
        if (coluna == 0)
            q->FieldByName(QStringLiteral("DESCRICAO_SECAO"))
                .SetValue(BuscaCampo(QStringLiteral("VORNA_VEN.SECAO_COMERCIAL"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("ID_SECAO_COMERCIAL"), {},
                                     q->FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).AsString()));
        else if (coluna == 2)
            q->FieldByName(QStringLiteral("DESCRICAO_TABELA"))
                .SetValue(TabelaDaEmpresa(q->Database(), q->FieldByName(QStringLiteral("NUMERO_TABELA")).AsString(), "DESCRICAO"));
    }
    // Leaving column 3 goes on to the next step. With section 3 and table 5 filled in, the row is
    // posted and so written; leaving column 3 again, now with nothing in edit, appends a new row.
    // A row with either field blank stays open at its first column.
    if (coluna != 3 || !editavel_) return;
    Foca(grdSecoes);
    grdSecoes->SetSelectedIndex(0);
    if (!basecomum::EmEdicao(q))
        q->Append();
    else if (!Vazio(q, "ID_SECAO_COMERCIAL") && !Vazio(q, "NUMERO_TABELA"))
        q->Post();
}
