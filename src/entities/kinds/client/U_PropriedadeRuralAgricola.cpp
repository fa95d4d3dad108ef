/*
 * Prepares the property query with its insert, update and delete statements, and builds the
 * three-tab screen that edits one row of it. The column table feeds the SELECT as well as the
 * written statements, and its display names become the field names that the screen binds to. While
 * a row is edited, leaving a code field refreshes the description beside it, and posting the row
 * turns the collection post's code into its key. Saving runs the pending exit handling first and
 * then hands the row to GravaLinha.
 */
#include "entities/kinds/client/U_PropriedadeRuralAgricola.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/TelaPropriedadeRural.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"

using namespace ui;

namespace entidade {

namespace {

// Table column and the display name its field takes (the statements bind it).
const std::initializer_list<std::pair<const char *, const char *>> kColunas = {
    {"CODIGO_PROPRIEDADE_RURAL", "\"Propriedade Rural\""},
    {"ID_ENTIDADE", nullptr},
    {"NOME", "\"Nome\""},
    {"CIDADE", "\"Cidade\""},
    {"FONE", "\"Fone\""},
    {"ENDERECO", "\"Endereço\""},
    {"UF", "\"UF\""},
    {"CEP", "\"CEP\""},
    {"COMPLEMENTO", "\"Complemento\""},
    {"CELULAR", "\"Celular\""},
    {"INSCRICAO_ESTADUAL", "\"Inscrição Estadual\""},
    {"CARTORIO", "\"Cartório\""},
    {"CIDADE_CARTORIO", "\"Cidade Cartório\""},
    {"UF_CARTORIO", "\"UF Cartório\""},
    {"FONE_CARTORIO", "\"Fone Cartório\""},
    {"AREA_TOTAL", "\"Área Total\""},
    {"UNIDADE_AREA", "\"Unidade Área\""},
    {"AREA_PROPRIA", "\"Área Própria\""},
    {"AREA_ARRENDADA", "\"Área Arrendada\""},
    {"PRODUTOS_USADOS", "\"Produtos Usados\""},
    {"COORDENADA_GEO_REFERENCIADA", "\"Coordenada Geo-Referenciada\""},
    {"PRODUTIVIDADE", "\"Produtividade\""},
    {"UNIDADE_PRODUTIVIDADE", "\"Unidade Produtividade\""},
    {"AGRONOMO", "\"Agronomo\""},
    {"FONE_AGRONOMO", "\"Fone Agronomo\""},
    {"CELULAR_AGRONOMO", "\"Celular Agronomo\""},
    {"CONTATO_AGRONOMO", "\"Contato Agronomo\""},
    {"PLANTIO_DIRETO", "\"Plantio Direto\""},
    {"NIVEL_TECNOLOGICO", "\"Nível Tecnológico\""},
    {"AGRICULTURA_PRECISAO", "\"Agricultura Precisão\""},
    {"POSSUI_AGRICULTURA_PRECISAO", "\"Possui Agricultura Precisão\""},
    {"RESPONSAVEL_TECNICO", "\"Responsável Técnico\""},
    {"FONE_RESPONSAVEL_TECNICO", "\"Fone Responsável Técnico\""},
    {"ADMINISTRADOR", "\"Administrador\""},
    {"FONE_ADMINISTRADOR", "\"Fone Administrador\""},
    {"COMPRADOR", "\"Comprador\""},
    {"FONE_COMPRADOR", "\"Fone Comprador\""},
    {"NOME_GRUPO", "\"Nome Grupo\""},
    {"TIPO_POSSE", "\"Tipo Posse\""},
    {"ID_POSTO_COLETA", nullptr},
};


} // namespace

// Sets up the query but does not open it: the caller gives ID_ENTIDADE its value and opens it. The
// query keeps a pointer to u, and the insert handler one to q, so both objects must live as long
// as the query is in use.
void PreparaConsultaPropriedadesAgricolas(data::TQuery *q, data::TUpdateSQL *u) {
    const ColunasRotuladas m = MontaColunasRotuladas(kColunas);
    // One table yields four matching lists: lidas for the SELECT, colunas and valores for the
    // INSERT, sets for the UPDATE. A column added to kColunas therefore reaches all the statements
    // at once. The descriptions and the post's code and name come from joins, are not in the table
    // and are never written back.
    const QStringList &lidas = m.lidas, &sets = m.sets, &colunas = m.colunas, &valores = m.valores;
    q->Name = QStringLiteral("Q_Propriedade");
    q->CachedUpdates = true;
    q->SQL().clear();
    // the descriptions by outer joins: a property saved without a unit or a
    // state stays listed
    q->SQL() << QStringLiteral("SELECT P.ID_PROPRIEDADE_RURAL, ") + lidas.join(QStringLiteral(", ")) +
                    QLatin1Char(',')
             << QStringLiteral("  UA.DESCRICAO AS \"Desc Unidade Area\", UP.DESCRICAO AS \"Desc Unidade Produtividade\",")
             << QStringLiteral("  ES.NOME AS \"Desc Estado\", EC.NOME AS \"Desc Estado Cartório\",")
             << QStringLiteral("  PC.CODIGO_POSTO_COLETA AS \"Código Posto Coleta\", PC.NOME AS \"Nome Posto\"")
             << QStringLiteral("  FROM VORNA_AGR.PROPRIEDADE_RURAL P")
             << QStringLiteral("  LEFT JOIN VORNA_MAT.UNIDADE_MEDIDA UA ON UA.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_AREA")
             << QStringLiteral("  LEFT JOIN VORNA_MAT.UNIDADE_MEDIDA UP ON UP.CODIGO_UNIDADE_MEDIDA = "
                               "P.UNIDADE_PRODUTIVIDADE")
             << QStringLiteral("  LEFT JOIN VORNA_MAT.ESTADO ES ON ES.UF = P.UF")
             << QStringLiteral("  LEFT JOIN VORNA_MAT.ESTADO EC ON EC.UF = P.UF_CARTORIO")
             << QStringLiteral("  LEFT JOIN VORNA_AGR.POSTO_COLETA PC ON PC.ID_POSTO_COLETA = P.ID_POSTO_COLETA")
             << QStringLiteral(" WHERE P.ID_ENTIDADE = :ID_ENTIDADE")
             << QStringLiteral(" ORDER BY P.NOME, P.ID_PROPRIEDADE_RURAL");
    // The statements are appended below, so without clearing them a second call on the same object
    // would leave each one doubled.
    u->InsertSQL.clear();
    u->ModifySQL.clear();
    u->DeleteSQL.clear();
    // The key is not part of kColunas, so it is written out by hand here, as in the SELECT. The
    // UPDATE consequently never changes it.
    u->InsertSQL << QStringLiteral("INSERT INTO VORNA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ") +
                        colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:ID_PROPRIEDADE_RURAL, ") +
                        valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The row is found by the key as it was read (the OLD_ value), as the DELETE below does too.
    u->ModifySQL << QStringLiteral("UPDATE VORNA_AGR.PROPRIEDADE_RURAL SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL");
    u->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL");
    q->UpdateObject = u;
    // The formats belong to the fields of the open dataset, so they are set after each open:
    // grouped thousands and two decimals. The names contain accents, hence fromUtf8, and must
    // match the aliases in kColunas letter by letter.
    q->AfterOpen = [](data::TDataSet *d) {
        for (const char *c : {"Área Total", "Área Própria", "Área Arrendada", "Produtividade"})
            d->FieldByName(QString::fromUtf8(c)).DisplayFormat = QStringLiteral(",0.00");
    };
    q->AfterInsert = [q](data::TDataSet *d) {
        auto f = [d](const char *n) -> data::TField & { return d->FieldByName(QString::fromUtf8(n)); };
        // The key is drawn when the row is inserted, not when it is saved, so a row that is given
        // up leaves a gap in the sequence. The same number goes to both fields: a drawn 57 becomes
        // key 57 and "Propriedade Rural" 57.
        const qint64 chave = qint64(ProximoSequencial(QStringLiteral("VORNA_AGR.SQ_PROPRIEDADE_RURAL")));
        f("ID_PROPRIEDADE_RURAL").SetValue(chave);
        f("Propriedade Rural").SetValue(chave);
        // Read from the parameter at the moment of the insert, so the new row belongs to the
        // entity the query has been given by then, not the one it had during setup.
        f("ID_ENTIDADE").SetValue(q->ParamByName(QStringLiteral("ID_ENTIDADE")).Value);
        f("Plantio Direto").SetAsInteger(0);
        f("Possui Agricultura Precisão").SetAsInteger(0);
        f("Tipo Posse").SetAsString(QStringLiteral("P"));
        f("Área Arrendada").SetAsInteger(0);
    };
    // Runs before every post, so the stored key follows the code even when only the code was
    // changed. With "12 " the text is trimmed, read as 12 and looked up in POSTO_COLETA; with
    // "12a" the conversion fails, no lookup is made and the key is cleared.
    q->BeforePost = [](data::TDataSet *d) {
        const data::TField &codigo = d->FieldByName(QStringLiteral("Código Posto Coleta"));
        bool numero = false;
        const qint64 c = codigo.AsString().trimmed().toLongLong(&numero);
        const QVariant posto = numero ? BuscaCampo(QStringLiteral("VORNA_AGR.POSTO_COLETA"),
                                                   QStringLiteral("ID_POSTO_COLETA"),
                                                   QStringLiteral("CODIGO_POSTO_COLETA"), {}, c)
                                      : QVariant();
        // Clearing is needed as well as setting: otherwise a row whose code was emptied would keep
        // the key of its former post.
        if (posto.isNull() || !posto.isValid())
            d->FieldByName(QStringLiteral("ID_POSTO_COLETA")).Clear();
        else
            d->FieldByName(QStringLiteral("ID_POSTO_COLETA")).SetValue(posto);
    };
}

} // namespace entidade

TF_PropriedadeRuralAgricola::TF_PropriedadeRuralAgricola(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_PropriedadeRuralDetalhe"));
    SetCaption(QStringLiteral("Detalhes da Propriedade Rural"));
    SetBounds(0, 0, 790, 400);
    // The builder carries the form and the data source, so the controls made through it are bound
    // to the same dataset.
    const entidade::Construtor k{this, ds};
    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 790, 330);
    // Component names are plain ASCII and read as Latin-1; titles such as "Área e Produção"
    // contain accents and have to be read as UTF-8.
    auto aba = [this](const char *nome, const char *titulo) {
        auto *t = Make<TTabSheet>(this, QString::fromLatin1(nome), PageControl1);
        t->SetCaption(QString::fromUtf8(titulo));
        return t;
    };
    // The label text is also the field name. "Inscrição Estadual" is shown above the edit and
    // names the dataset field too, so rewording a label here without changing the alias in the
    // query breaks the binding. The edit sits 16 pixels below the label.
    auto campo = [&](TWinControl *pai, const char *nome, const char *rotulo, int x, int y, int w) {
        k.Rotulo(pai, QString::fromUtf8(rotulo), x, y, w);
        return k.Edit(pai, QString::fromLatin1(nome), QString::fromUtf8(rotulo), x, y + 16, w);
    };
    // Shows a joined description beside its code. Called with the same y as campo, it lands 2
    // pixels below the top of the edit, which lines the text up with the typed code.
    auto texto = [&](TWinControl *pai, const char *nome, const char *campoTexto, int x, int y, int w) {
        auto *t = Make<TDBText>(this, QString::fromLatin1(nome), pai);
        t->SetDataSource(ds);
        t->SetDataField(QString::fromUtf8(campoTexto));
        t->SetBounds(x, y + 18, w, 17);
        return t;
    };
    // the property, its address and its land registry office
    TTabSheet *geral = aba("tsGeral", "Propriedade");
    dbeCodigo = campo(geral, "dbeCodigo", "Propriedade Rural", 8, 8, 110);
    // The number is assigned when the row is inserted, so it is only shown here and skipped by the
    // Tab key.
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetTabStop(false);
    dbeCodigo->SetColor(clBtnFace);
    dbeNome = campo(geral, "dbeNome", "Nome", 126, 8, 300);
    // The edits whose result is not kept need no handling after they are built; members hold just
    // the controls that are touched again later or offered to other code.
    campo(geral, "dbeInscricao", "Inscrição Estadual", 434, 8, 130);
    campo(geral, "dbeGrupo", "Nome Grupo", 572, 8, 200);
    campo(geral, "dbeEndereco", "Endereço", 8, 52, 300);
    campo(geral, "dbeComplemento", "Complemento", 316, 52, 200);
    campo(geral, "dbeCEP", "CEP", 524, 52, 80);
    campo(geral, "dbeCidade", "Cidade", 8, 96, 200);
    dbeUF = campo(geral, "dbeUF", "UF", 216, 96, 40);
    txtEstado = texto(geral, "txtEstado", "Desc Estado", 262, 96, 150);
    campo(geral, "dbeFone", "Fone", 420, 96, 110);
    campo(geral, "dbeCelular", "Celular", 538, 96, 110);
    // Controls inside a group are placed relative to the group, so their coordinates start again
    // near zero.
    TGroupBox *cartorio = k.Grupo(geral, QStringLiteral("gbCartorio"), QStringLiteral("Cartório"), 8, 144, 766, 64);
    campo(cartorio, "dbeCartorio", "Cartório", 8, 16, 250);
    campo(cartorio, "dbeCidadeCartorio", "Cidade Cartório", 266, 16, 180);
    dbeUFCartorio = campo(cartorio, "dbeUFCartorio", "UF Cartório", 454, 16, 70);
    txtEstadoCartorio = texto(cartorio, "txtEstadoCartorio", "Desc Estado Cartório", 530, 16, 110);
    campo(cartorio, "dbeFoneCartorio", "Fone Cartório", 648, 16, 110);
    TGroupBox *posto = k.Grupo(geral, QStringLiteral("gbPosto"), QStringLiteral("Posto de Coleta"), 8, 216, 420, 64);
    // This code is a joined column and is not stored itself. What is saved is the key that the
    // query's BeforePost handler finds for it.
    dbePosto = campo(posto, "dbePosto", "Código Posto Coleta", 8, 16, 120);
    txtPosto = texto(posto, "txtPosto", "Nome Posto", 136, 16, 270);
    // areas, productivity and how the land is farmed
    TTabSheet *area = aba("tsArea", "Área e Produção");
    campo(area, "dbeAreaTotal", "Área Total", 8, 8, 100);
    dbeUnidadeArea = campo(area, "dbeUnidadeArea", "Unidade Área", 116, 8, 80);
    txtUnidadeArea = texto(area, "txtUnidadeArea", "Desc Unidade Area", 202, 8, 130);
    campo(area, "dbeAreaPropria", "Área Própria", 340, 8, 100);
    campo(area, "dbeAreaArrendada", "Área Arrendada", 448, 8, 100);
    campo(area, "dbeProdutividade", "Produtividade", 8, 52, 100);
    dbeUnidadeProdutividade = campo(area, "dbeUnidadeProdutividade", "Unidade Produtividade", 116, 52, 130);
    txtUnidadeProdutividade = texto(area, "txtUnidadeProdutividade", "Desc Unidade Produtividade", 252, 52, 130);
    // Captions and stored values are paired by position: "Própria" stores P and "Arrendada" stores
    // A. The two lists must keep the same order and length, and P has to stay among the values
    // because new rows start with it.
    rgTipoPosse = k.Radios(area, QStringLiteral("rgTipoPosse"), QStringLiteral("Tipo Posse"), QStringLiteral("Tipo Posse"),
                           {QStringLiteral("Própria"), QStringLiteral("Arrendada")},
                           {QStringLiteral("P"), QStringLiteral("A")}, 448, 50, 220, 44, 2);
    campo(area, "dbeProdutos", "Produtos Usados", 8, 100, 540);
    campo(area, "dbeCoordenada", "Coordenada Geo-Referenciada", 8, 144, 250);
    campo(area, "dbeNivel", "Nível Tecnológico", 266, 144, 150);
    chkPlantioDireto = k.Caixa(area, QStringLiteral("chkPlantioDireto"), QStringLiteral("Plantio Direto"),
                               QStringLiteral("Plantio Direto"), 8, 192, 150);
    // This flag and the "Agricultura Precisão" text below it are two separate columns; ticking the
    // box does not fill in the text.
    chkAgriculturaPrecisao = k.Caixa(area, QStringLiteral("chkAgriculturaPrecisao"),
                                     QStringLiteral("Possui Agricultura Precisão"),
                                     QStringLiteral("Possui Agricultura Precisão"), 166, 192, 220);
    campo(area, "dbeAgriculturaPrecisao", "Agricultura Precisão", 8, 216, 400);
    // the agronomist and the people in charge
    TTabSheet *pessoas = aba("tsResponsaveis", "Responsáveis");
    campo(pessoas, "dbeAgronomo", "Agronomo", 8, 8, 250);
    campo(pessoas, "dbeFoneAgronomo", "Fone Agronomo", 266, 8, 110);
    campo(pessoas, "dbeCelularAgronomo", "Celular Agronomo", 384, 8, 120);
    campo(pessoas, "dbeContatoAgronomo", "Contato Agronomo", 512, 8, 250);
    campo(pessoas, "dbeResponsavel", "Responsável Técnico", 8, 52, 250);
    campo(pessoas, "dbeFoneResponsavel", "Fone Responsável Técnico", 266, 52, 160);
    campo(pessoas, "dbeAdministrador", "Administrador", 8, 96, 250);
    campo(pessoas, "dbeFoneAdministrador", "Fone Administrador", 266, 96, 160);
    campo(pessoas, "dbeComprador", "Comprador", 8, 140, 250);
    campo(pessoas, "dbeFoneComprador", "Fone Comprador", 266, 140, 160);
    // The first tab is brought forward because it holds dbeNome, the field named next as the first
    // to receive the focus.
    PageControl1->SetActivePage(geral);
    FirstTabField = dbeNome;
    Descricao(dbeUF, QStringLiteral("VORNA_MAT.ESTADO"), QStringLiteral("NOME"), QStringLiteral("UF"),
              QStringLiteral("Desc Estado"));
    Descricao(dbeUFCartorio, QStringLiteral("VORNA_MAT.ESTADO"), QStringLiteral("NOME"), QStringLiteral("UF"),
              QStringLiteral("Desc Estado Cartório"));
    // The target names have to match the aliases of the SELECT exactly, and "Desc Unidade Area" is
    // spelled there without the accent that "Unidade Área" has.
    Descricao(dbeUnidadeArea, QStringLiteral("VORNA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
              QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Desc Unidade Area"));
    Descricao(dbeUnidadeProdutividade, QStringLiteral("VORNA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
              QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Desc Unidade Produtividade"));
    // The key column passed here is the one that makes the handler look the code up as a number.
    Descricao(dbePosto, QStringLiteral("VORNA_AGR.POSTO_COLETA"), QStringLiteral("NOME"),
              QStringLiteral("CODIGO_POSTO_COLETA"), QStringLiteral("Nome Posto"));
    // These four codes are compared as text, so a typed "pr" has to become "PR" to match a state
    // stored in upper case. The post's code is numeric and is left out.
    for (TDBEdit *e : {dbeUF, dbeUFCartorio, dbeUnidadeArea, dbeUnidadeProdutividade})
        e->SetCharCase(ecUpperCase);
}

// Only installs the exit handler; the lookup happens later, each time the edit is left. The
// handler replaces any OnExit the edit already had.
void TF_PropriedadeRuralAgricola::Descricao(TDBEdit *edit, const QString &tabela, const QString &coluna,
                                            const QString &chave, const QString &destino) {
    // The texts are captured by value because the caller's strings are temporaries that are gone
    // by the time the handler runs.
    edit->OnExit = [this, edit, tabela, coluna, chave, destino](TObject *) {
        data::TDataSet *d = edit->DataSource() ? edit->DataSource()->DataSet() : nullptr;
        // Merely tabbing through a row that is not being edited must not write to it, and a data
        // source without a dataset has nothing to fill.
        if (!d || !basecomum::EmEdicao(d)) return;
        const QString codigo = d->FieldByName(edit->DataField()).AsString().trimmed();
        // the collection post's code is a number; the others are texts
        bool numero = false;
        // The conversion is tried for all codes, but its result counts only for the post. A unit
        // code "10" is still searched as the text "10"; a post "12" is searched as the number 12,
        // and a post "1x" is not searched at all.
        const qint64 n = codigo.toLongLong(&numero);
        const bool porNumero = chave == QLatin1String("CODIGO_POSTO_COLETA");
        const QVariant v = codigo.isEmpty() || (porNumero && !numero)
                               ? QVariant()
                               : BuscaCampo(tabela, coluna, chave, {}, porNumero ? QVariant(n) : QVariant(codigo));
        // A lookup without a result writes null, so the old description does not remain beside a
        // new code.
        d->FieldByName(destino).SetValue(v.isValid() ? v : QVariant());
    };
}

// The exit handling must come first: the description handler writes only while the row is in edit,
// so a code just typed gets its description before the row is saved.
void TF_PropriedadeRuralAgricola::Grava() {
    ExecutaOnExit();
    entidade::GravaLinha(MainTable, QStringLiteral("grava_propriedade_agricola"));
}

// If saving throws, Close is not reached and the screen stays open with what was typed.
void TF_PropriedadeRuralAgricola::B_GravaClick(TObject *) {
    Grava();
    Close();
}

// The current property is saved before the next one is started, and an exception while saving
// prevents the new row.
void TF_PropriedadeRuralAgricola::B_NovoClick(TObject *) {
    Grava();
    Novo();
    // The form is already visible, so its show handler is called by hand to prepare the screen for
    // the new row.
    if (OnShow) OnShow(this);
}
