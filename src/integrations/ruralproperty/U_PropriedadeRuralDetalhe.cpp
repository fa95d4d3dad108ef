/*
 * Builds the detail screen of a rural property and keeps its dependent rows, distances and
 * documents, in step with the property record. FormShow binds the caller's MainTable to the
 * controls and then opens the detail queries by the property's key. Distance and document rows are
 * cached, but posting one writes it to the database at once through AplicaJa, whereas the property
 * itself is written by Grava. Because those rows refer to a stored property, the handlers save the
 * property first when needed, and saving from the screen's buttons requires at least one distance.
 * Postal code lookups fill the address either from local tables or from a service, as the
 * configuration says.
 */
#include "integrations/ruralproperty/U_PropriedadeRuralDetalhe.h"

#include "entities/core/ComandosTabela.h"
#include "entities/core/ConstrutorTela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/TelaPropriedadeRural.h"
#include "entities/core/U_CEP.h"
#include "entities/core/U_CepCadastro.h"
#include "entities/kinds/client/EnderecoCEP.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "integrations/ruralproperty/RegrasPropriedade.h"
#include "integrations/ruralproperty/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "integrations/ruralproperty/U_PropriedadeRuralDetalheDocumentos.h"

#include <QScopeGuard>

using namespace ui;

// Assigned by the creator registered at the end, and cleared by the destructor if it still points
// to the instance being destroyed.
TF_PropriedadeRuralDetalhe *F_PropriedadeRuralDetalhe = nullptr;

namespace {

TDBMemo *Memo(TComponent *dono, TWinControl *pai, data::TDataSource *ds, const QString &nome, const QString &campo,
              int x, int y, int w, int h) {
    auto *m = Make<TDBMemo>(dono, nome, pai);
    m->SetDataSource(ds);
    m->SetDataField(campo);
    m->SetBounds(x, y, w, h);
    return m;
}

// The handler captures clique by value, so callers may pass a temporary lambda. What that lambda
// itself captures, here the screen's this, still has to outlive the button.
TSpeedButton *BotaoBarra(TComponent *dono, TWinControl *pai, const QString &nome, const QString &dica, int x, int y,
                         const std::function<void()> &clique) {
    auto *b = Make<TSpeedButton>(dono, nome, pai);
    b->SetHint(dica);
    b->ShowHint = true;
    b->SetBounds(x, y, 28, 26);
    b->OnClick = [clique](TObject *) { clique(); };
    return b;
}

TButton *Botao(TComponent *dono, TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w,
               const std::function<void()> &clique) {
    auto *b = Make<TButton>(dono, nome, pai);
    b->SetCaption(texto);
    b->SetBounds(x, y, w, 25);
    b->OnClick = [clique](TObject *) { clique(); };
    return b;
}

TTabSheet *Aba(TComponent *dono, TPageControl *pc, const QString &nome, const QString &caption) {
    auto *t = Make<TTabSheet>(dono, nome);
    t->SetPageControl(pc);
    t->SetCaption(caption);
    return t;
}

} // namespace

namespace propriedade {

// Sends the cached changes of q to the database and commits. It joins a transaction that is
// already open, and then commits that one too, so earlier work in it becomes permanent along with
// these rows. On failure it rolls back and rethrows, which lets the error reach whoever posted the
// row.
void AplicaJa(data::TQuery *q) {
    data::TDatabase *db = q->Database();
    if (!db->InTransaction()) db->StartTransaction();
    try {
        q->ApplyUpdates();
        db->Commit();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        throw;
    }
    // Reached only after the database commit, so after a failed write the changes are still
    // pending in the cache.
    q->CommitUpdates();
}

// Deletes the current row of q and writes the deletion in one step, under the same transaction
// rule as AplicaJa. The caller must have checked that there is a current row and asked for
// confirmation.
void ExcluiJa(data::TQuery *q) {
    data::TDatabase *db = q->Database();
    if (!db->InTransaction()) db->StartTransaction();
    try {
        q->Delete();
        q->ApplyUpdates();
        db->Commit();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        // Undoes the cached deletion, so the row returns to the grid when the database refused it.
        // The test covers a failure before anything was cached.
        if (q->UpdatesPending()) q->CancelUpdates();
        throw;
    }
    q->CommitUpdates();
}

} // namespace propriedade

namespace {

using propriedade::AplicaJa;
using propriedade::ExcluiJa;

// Pairs of field name and caption for the yes/no questions on infrastructure. The field name also
// forms the control's name, and the position decides the place on the tab. The loop in the
// screen's constructor runs over exactly 16 rows, so adding or removing a row means changing that
// bound as well.
const char *const kSimNao[][2] = {
    {"CURRAL_APARTACAO", "Curral de Apartação"},   {"EMBARCADOURO", "Embarcadouro"},
    {"CONCHOS", "Cochos"},                          {"INSUMOS", "Depósito de Insumos"},
    {"SILOS", "Silos"},                             {"MAQUINAS_EQUIPAMENTO", "Máquinas e Equipamentos"},
    {"DEJETOS", "Tratamento de Dejetos"},           {"SUINOCULTURA", "Suinocultura"},
    {"BRETE_CONTENTACAO", "Brete de Contenção"},    {"INSTALACAO_CONFINAMENTO", "Instalação de Confinamento"},
    {"BALANCA", "Balança"},                         {"FARMACIA_VETERINARIA", "Farmácia Veterinária"},
    {"FABRICA_RACAO", "Fábrica de Ração"},          {"ESCRITORIO", "Escritório"},
    {"COLETORES_LIXO", "Coletores de Lixo"},        {"AVICULTURA", "Avicultura"},
};

} // namespace

// ================================================================ the general tab

TCF_PropriedadeRuralDetalhe::TCF_PropriedadeRuralDetalhe(TComponent *AOwner)
    : TF_DetailGrid5(AOwner), DS_Propriedade(std::make_unique<data::TDataSource>()) {
    // The derived screen's constructor runs afterwards and sets its own name over this one.
    SetName(QStringLiteral("CF_PropriedadeRuralDetalhe"));
    SetCaption(QStringLiteral("Detalhes das Propriedades Rurais"));
    // wide enough for the four tabs of the production system side by side
    SetBounds(0, 0, 844, 520);
    SetBorderStyle(bsSingle);
    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 840, 476);
    tsDadosGerais = Aba(this, PageControl1, QStringLiteral("tsDadosGerais"), QStringLiteral("Dados G&erais"));

    // Binds the controls built through k to DS_Propriedade, which has no dataset yet; FormShow
    // links it to MainTable. The field names below, accents and capitals included, therefore have
    // to exist in the caller's dataset.
    const entidade::Construtor k{this, DS_Propriedade.get()};
    TTabSheet *g = tsDadosGerais;
    k.Rotulo(g, QStringLiteral("Pecuarista"), 8, 8);
    dbePecuarista = k.Edit(g, QStringLiteral("dbePecuarista"), QStringLiteral("PECUARISTA"), 8, 24, 360);
    // The owner's name is for display: it can't be typed over, and Tab skips it.
    dbePecuarista->SetReadOnly(true);
    dbePecuarista->SetTabStop(false);
    k.Rotulo(g, QStringLiteral("Propriedade Rural"), 376, 8);
    dbeNome = k.Edit(g, QStringLiteral("dbeNome"), QStringLiteral("Nome"), 376, 24, 360, true);
    lblInscricao = k.Rotulo(g, QStringLiteral("Inscrição Produtor"), 8, 52);
    lblInscricao->SetName(QStringLiteral("lblInscricao"));
    dbeInscricao = k.Edit(g, QStringLiteral("dbeInscricao"), QStringLiteral("Inscrição Produtor"), 8, 68, 170);
    k.Rotulo(g, QStringLiteral("Cep"), 186, 52, 80);
    DBEdit6 = k.Edit(g, QStringLiteral("DBEdit6"), QStringLiteral("CEP"), 186, 68, 90);
    // Five digits, a literal hyphen and three digits. The middle part "1" keeps the hyphen in the
    // field's text, as in 12345-678. An unfilled entry thus trims down to "-", which is why the
    // postal code checks treat "-" as empty.
    DBEdit6->SetEditMask(QStringLiteral("00000\\-000;1;_"));
    sbConsultaCep = Make<TSpeedButton>(this, QStringLiteral("sbConsultaCep"), g);
    sbConsultaCep->SetHint(QStringLiteral("Consulta código do CEP"));
    sbConsultaCep->ShowHint = true;
    sbConsultaCep->SetBounds(278, 68, 23, 22);
    btnCadastrarCep = Make<TButton>(this, QStringLiteral("btnCadastrarCep"), g);
    btnCadastrarCep->SetCaption(QStringLiteral("Cadastrar Cep"));
    btnCadastrarCep->SetBounds(306, 67, 100, 25);
    k.Rotulo(g, QStringLiteral("Endereço"), 8, 96);
    dbeEndereco = k.Edit(g, QStringLiteral("dbeEndereco"), QStringLiteral("Endereço"), 8, 112, 420, true);
    k.Rotulo(g, QStringLiteral("Nro."), 436, 96, 60);
    dbeNumero = k.Edit(g, QStringLiteral("dbeNumero"), QStringLiteral("Número"), 436, 112, 70);
    k.Rotulo(g, QStringLiteral("Bairro"), 514, 96);
    dbeBairro = k.Edit(g, QStringLiteral("dbeBairro"), QStringLiteral("Bairro"), 514, 112, 222, true);
    k.Rotulo(g, QStringLiteral("Cidade"), 8, 140);
    dbeCidade = k.Edit(g, QStringLiteral("dbeCidade"), QStringLiteral("Cidade"), 8, 156, 300);
    k.Rotulo(g, QStringLiteral("UF"), 316, 140, 40);
    dbeUF = k.Edit(g, QStringLiteral("dbeUF"), QStringLiteral("UF"), 316, 156, 40);
    // City and state are filled by the postal code lookup, so the user can't type into them.
    for (TDBEdit *e : {dbeCidade, dbeUF}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    k.Rotulo(g, QStringLiteral("Telefone"), 364, 140);
    dbeTelefone = k.Edit(g, QStringLiteral("dbeTelefone"), QStringLiteral("Telefone"), 364, 156, 150);
    k.Rotulo(g, QStringLiteral("Roteiro"), 8, 184);
    memoRoteiro = Memo(this, g, DS_Propriedade.get(), QStringLiteral("memoRoteiro"), QStringLiteral("Roteiro"), 8,
                       200, 360, 80);
    k.Rotulo(g, QStringLiteral("Observação"), 376, 184);
    memoObservacao = Memo(this, g, DS_Propriedade.get(), QStringLiteral("memoObservacao"),
                          QStringLiteral("Observação"), 376, 200, 360, 80);
    k.Rotulo(g, QStringLiteral("Alíquota DESCONTO (%)"), 8, 288, 160);
    dbeAliquota = k.Edit(g, QStringLiteral("dbeAliquota"), QStringLiteral("ALIQUOTA_FUNRURAL"), 8, 304, 90);
    chkHabilitadoUE = k.Caixa(g, QStringLiteral("chkHabilitadoUE"), QStringLiteral("Habilitada para União Européia"),
                              QStringLiteral("HABILITADO_UE"), 176, 306, 230);
    k.Rotulo(g, QStringLiteral("CNPJ Propriedade"), 8, 332);
    dbeCnpjPropriedade =
        k.Edit(g, QStringLiteral("dbeCnpjPropriedade"), QStringLiteral("CNPJ_PROPRIEDADE"), 8, 348, 170);
    k.Rotulo(g, QStringLiteral("CAEPF"), 186, 332);
    dbeCaepf = k.Edit(g, QStringLiteral("dbeCaepf"), QStringLiteral("CAEPF"), 186, 348, 170);
    lblAdepara = k.Rotulo(g, QStringLiteral("Número ADEPARA"), 364, 332);
    lblAdepara->SetName(QStringLiteral("lblAdepara"));
    dbeAdepara = k.Edit(g, QStringLiteral("dbeAdepara"), QStringLiteral("NUMERO_ADEPARA"), 364, 348, 150);
    FirstTabField = dbeNome;
}

TCF_PropriedadeRuralDetalhe::~TCF_PropriedadeRuralDetalhe() {
    // Lets go of the caller's dataset while the source still exists; this screen doesn't own
    // MainTable.
    DS_Propriedade->SetDataSet(nullptr);
}

// ================================================================ the screen

TF_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe(TComponent *AOwner)
    : TCF_PropriedadeRuralDetalhe(AOwner), Q_Distancia(std::make_unique<data::TQuery>()),
      U_Distancia(std::make_unique<data::TUpdateSQL>()), DS_Distancia(std::make_unique<data::TDataSource>()),
      Q_Documentos(std::make_unique<data::TQuery>()), U_Documentos(std::make_unique<data::TUpdateSQL>()),
      DS_Documentos(std::make_unique<data::TDataSource>()), Q_Monitoramento(std::make_unique<data::TQuery>()),
      Q_Parametro(std::make_unique<data::TQuery>()), U_Monitoramento(std::make_unique<data::TUpdateSQL>()),
      DS_Monitoramento(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_PropriedadeRuralDetalhe"));
    // A second builder over the same source: the controls added here edit the same property record
    // as those of the general tab.
    const entidade::Construtor k{this, DS_Propriedade.get()};
    data::TDataSource *ds = DS_Propriedade.get();

    // ---- complementary data
    tsComplementares =
        Aba(this, PageControl1, QStringLiteral("tsComplementares"), QStringLiteral("Dados &Complementares"));
    TTabSheet *c = tsComplementares;
    k.Rotulo(c, QStringLiteral("NIRF"), 8, 8);
    dbeNirf = k.Edit(c, QStringLiteral("dbeNirf"), QStringLiteral("NIRF"), 8, 24, 170);
    k.Rotulo(c, QStringLiteral("INCRA"), 186, 8);
    dbeIncra = k.Edit(c, QStringLiteral("dbeIncra"), QStringLiteral("INCRA"), 186, 24, 170);
    k.Rotulo(c, QStringLiteral("Área Propriedade (Hectare)"), 364, 8, 170);
    dbeArea = k.Edit(c, QStringLiteral("dbeArea"), QStringLiteral("AREA_PROPRIEDADE"), 364, 24, 120);
    // The captions and the codes match by position: Criação is stored as C and Confinamento as O.
    // Reordering one list without the other would change the meaning of stored rows.
    rgTipoEstabelecimento =
        k.Radios(c, QStringLiteral("rgTipoEstabelecimento"), QStringLiteral("Tipo Estabelecimento"),
                 QStringLiteral("TIPO_ESTABELECIMENTO"), {QStringLiteral("Criação"), QStringLiteral("Confinamento")},
                 {"C", "O"}, 540, 8, 196, 44, 2);
    k.Rotulo(c, QStringLiteral("Latitude"), 8, 56);
    dbeLatitude = k.Edit(c, QStringLiteral("dbeLatitude"), QStringLiteral("LATITUDE"), 8, 72, 120);
    k.Rotulo(c, QStringLiteral("Longitude"), 136, 56);
    dbeLongitude = k.Edit(c, QStringLiteral("dbeLongitude"), QStringLiteral("LONGITUDE"), 136, 72, 120);
    k.Rotulo(c, QStringLiteral("Município mais Próximo"), 264, 56, 180);
    dbeMunicipioProximo =
        k.Edit(c, QStringLiteral("dbeMunicipioProximo"), QStringLiteral("MUNICIPIO_PROXIMO"), 264, 72, 240, true);
    k.Rotulo(c, QStringLiteral("Classificação Produtor"), 512, 56, 180);
    cbClassificacao = Make<TDBComboBox>(this, QStringLiteral("cbClassificacao"), c);
    cbClassificacao->SetDataSource(ds);
    cbClassificacao->SetDataField(QStringLiteral("CLASSIFICACAO_PRODUTOR"));
    cbClassificacao->SetBounds(512, 72, 224, 21);
    // The combo box stores the chosen text itself, not a code. Rewording an item would leave rows
    // already stored with a value that is no longer in the list.
    for (const char *t : {"Proprietário", "Condomínio", "Arrendatário", "Comodatário", "Posseiro", "Filiação",
                          "Cônjude", "Sócio", "Outros"})
        cbClassificacao->Items()->Add(QString::fromUtf8(t));
    k.Rotulo(c, QStringLiteral("Acesso a Propriedade"), 8, 100, 180);
    memoAcesso = Memo(this, c, ds, QStringLiteral("memoAcesso"), QStringLiteral("ACESSO_PROPRIEDADE"), 8, 116, 728, 70);
    k.Rotulo(c, QStringLiteral("Cadastro Ambiental Rura(CAR)"), 8, 194, 220);
    dbeCar = k.Edit(c, QStringLiteral("dbeCar"), QStringLiteral("NUMERO_CAR"), 8, 210, 420, true);
    k.Rotulo(c, QStringLiteral("No. Título Propriedade"), 8, 238, 170);
    dbeTitulo = k.Edit(c, QStringLiteral("dbeTitulo"), QStringLiteral("NUMERO_TITULO"), 8, 254, 170);
    k.Rotulo(c, QStringLiteral("Cred. Fundepec"), 186, 238);
    dbeFundepec = k.Edit(c, QStringLiteral("dbeFundepec"), QStringLiteral("NUMERO_INSCRICAO_FUNDEPEC"), 186, 254, 170);
    k.Rotulo(c, QStringLiteral("CCIR"), 364, 238);
    dbeCcir = k.Edit(c, QStringLiteral("dbeCcir"), QStringLiteral("CCIR"), 364, 254, 170);
    k.Rotulo(c, QStringLiteral("Nr. Matrícula"), 542, 238);
    dbeMatricula = k.Edit(c, QStringLiteral("dbeMatricula"), QStringLiteral("NUMERO_MATRICULA"), 542, 254, 194);

    // ---- production system
    tsCaracterizacao = Aba(this, PageControl1, QStringLiteral("tsCaracterizacao"),
                           QStringLiteral("C&aracterização do Sistema Produtivo"));
    PageControl2 = Make<TPageControl>(this, QStringLiteral("PageControl2"), tsCaracterizacao);
    PageControl2->SetBounds(0, 0, 832, 446);
    tsInfraEstrutura = Aba(this, PageControl2, QStringLiteral("tsInfraEstrutura"),
                           QStringLiteral("Inf&ra-estrutura e Logística da Produção"));
    // Lays the groups out four to a row, 184 apart across and 56 apart down. For i = 6, DEJETOS,
    // the column is 2 and the row is 1, which gives x = 8 + 2 * 184 = 376 and y = 8 + 1 * 56 = 64.
    // Yes is stored as 1 and no as 0.
    for (int i = 0; i < 16; ++i) {
        const QString campo = QLatin1String(kSimNao[i][0]);
        rgInfraEstrutura.push_back(k.Radios(tsInfraEstrutura, QStringLiteral("rg") + campo,
                                            QString::fromUtf8(kSimNao[i][1]), campo,
                                            {QStringLiteral("Sim"), QStringLiteral("Não")}, {"1", "0"},
                                            8 + (i % 4) * 184, 8 + (i / 4) * 56, 176, 48, 2));
    }
    tsExploracao = Aba(this, PageControl2, QStringLiteral("tsExploracao"), QStringLiteral("&Tipos da Exploração Pecuária"));
    const std::pair<const char *, const char *> exploracao[] = {
        {"PECUARIA_CRIA", "Cria"}, {"PECUARIA_RECRIA", "Recria"}, {"PECUARIA_ENGORDA", "Engorda"}, {"PECUARIA_LEITE", "Leite"}};
    // The check boxes stand in one column, 28 apart: y runs 8, 36, 64, 92.
    int y = 8;
    for (const auto &[campo, texto] : exploracao) {
        chkExploracao.push_back(k.Caixa(tsExploracao, QStringLiteral("chk") + QLatin1String(campo),
                                        QString::fromUtf8(texto), QLatin1String(campo), 8, y, 200));
        y += 28;
    }
    tsSistemas = Aba(this, PageControl2, QStringLiteral("tsSistemas"), QStringLiteral("Siste&mas de Criação e Alimentação"));
    rgCriacao = k.Radios(tsSistemas, QStringLiteral("rgCriacao"), QString(), QStringLiteral("CRIACAO_ALIMENTACAO"),
                         {QStringLiteral("Intensivo"), QStringLiteral("Semi-intensivo"), QStringLiteral("Extensivo")},
                         {"I", "S", "E"}, 8, 8, 300, 100, 1);
    tsPastagem = Aba(this, PageControl2, QStringLiteral("tsPastagem"), QStringLiteral("&Pastagem/ Aguada/ Roçada"));
    k.Rotulo(tsPastagem, QStringLiteral("Tipos de Aguada"), 8, 8);
    memoAguada = Memo(this, tsPastagem, ds, QStringLiteral("memoAguada"), QStringLiteral("TIPOS_AGUADA"), 8, 24, 360, 120);
    k.Rotulo(tsPastagem, QStringLiteral("Pastagem"), 376, 8);
    memoPastagem = Memo(this, tsPastagem, ds, QStringLiteral("memoPastagem"), QStringLiteral("PASTAGEM"), 376, 24, 360, 120);
    // Manual takes M, so Mecânica is stored as E. As in the other groups, the code's position has
    // to match its caption.
    rgRocada = k.Radios(tsPastagem, QStringLiteral("rgRocada"), QStringLiteral("Tipos de Roçada"),
                        QStringLiteral("TIPOS_ROCADA"),
                        {QStringLiteral("Manual"), QStringLiteral("Mecânica"), QStringLiteral("Herbicida"),
                         QStringLiteral("Outros")},
                        {"M", "E", "H", "O"}, 8, 152, 728, 48, 4);
    tsDestino = Aba(this, PageControl2, QStringLiteral("tsDestino"), QStringLiteral("&Destino dos animais mortos"));
    // The code O for Outros is the one AplicaDestino compares with when it decides whether the
    // free-text memo is visible; the two must change together.
    rgDestino = k.Radios(tsDestino, QStringLiteral("rgDestino"), QString(), QStringLiteral("DESTINO_ANIMAL_MORTO"),
                         {QStringLiteral("Cremação"), QStringLiteral("Enterramento"), QStringLiteral("Outros")},
                         {"C", "E", "O"}, 8, 8, 300, 100, 1);
    memoDestinoOutros = Memo(this, tsDestino, ds, QStringLiteral("memoDestinoOutros"),
                             QStringLiteral("DESTINO_MORTO_OUTROS"), 316, 8, 420, 100);
    rgDestino->OnClick = [this](TObject *) { AplicaDestino(); };

    // ---- distances
    tsDistancia = Aba(this, PageControl1, QStringLiteral("tsDistancia"), QStringLiteral("D&istância"));
    Q_Distancia->Name = QStringLiteral("Q_Distancia");
    // With cached updates a post changes the local copy first. The AfterPost handler below then
    // calls AplicaJa, so a posted distance doesn't wait for the property's own save button.
    Q_Distancia->CachedUpdates = true;
    // The left join keeps a distance in the list even when its company isn't found. RAZAO_SOCIAL
    // and DISTANCIA_TOTAL are there for display, and OnColExit refreshes them while a row is being
    // typed.
    Q_Distancia->SQL()
        << QStringLiteral("SELECT D.ID_PROPRIEDADE_RURAL_DISTANCIA, D.ID_PROPRIEDADE_RURAL, D.CODIGO_EMPRESA, "
                          "E.RAZAO_SOCIAL, D.DISTANCIA_ASFALTO, D.DISTANCIA_TERRA, D.DISTANCIA_TERRA + "
                          "D.DISTANCIA_ASFALTO AS DISTANCIA_TOTAL")
        << QStringLiteral("  FROM VORNA_PEC.PROPRIEDADE_RURAL_DISTANCIA D")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = D.CODIGO_EMPRESA")
        << QStringLiteral(" WHERE D.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL")
        << QStringLiteral(" ORDER BY D.CODIGO_EMPRESA, D.ID_PROPRIEDADE_RURAL_DISTANCIA");
    // Names the columns that belong to the distance table. The company name comes from the join
    // and the total from a sum, so neither may be added to this list.
    entidade::ComandosPorChave(U_Distancia.get(), QStringLiteral("VORNA_PEC.PROPRIEDADE_RURAL_DISTANCIA"),
                               QStringLiteral("ID_PROPRIEDADE_RURAL_DISTANCIA"),
                               {"ID_PROPRIEDADE_RURAL", "CODIGO_EMPRESA", "DISTANCIA_ASFALTO", "DISTANCIA_TERRA"});
    Q_Distancia->UpdateObject = U_Distancia.get();
    // The key is drawn from the sequence as soon as the row is appended, so cancelling the row
    // leaves a gap in the numbers. The link to the property is copied from MainTable at the same
    // moment.
    Q_Distancia->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DISTANCIA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA"))));
        d->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(IdPropriedade());
    };
    Q_Distancia->BeforePost = [this](data::TDataSet *d) {
        // the property is written first: its distances refer to it
        if (Editando()) {
            // Calls Grava directly and not B_GravaClick: that handler goes through
            // ConfereDistancias, which would post this same distance row again while its post is
            // still under way. Edit then returns the property to the state it had before.
            Grava();
            MainTable->Edit();
        }
        // Three outcomes: the row is dropped silently, it is refused with a message and stays open
        // for correction, or the post goes on. Both refusing cases depend on data::Abort leaving
        // by exception, since no break separates them from the next case.
        switch (propriedade::ConfereDistancia(d->FieldByName(QStringLiteral("DISTANCIA_ASFALTO")).Value(),
                                              d->FieldByName(QStringLiteral("DISTANCIA_TERRA")).Value())) {
        case propriedade::Distancia::Cancela:
            d->Cancel();
            data::Abort();
        case propriedade::Distancia::Recusa:
            MessageDlg(QString::fromUtf8(propriedade::kTextoDistancia), mtError, {mbOK});
            data::Abort();
        case propriedade::Distancia::Grava:
            break;
        }
    };
    // Writes the row right after the local post. A database error surfaces here, out of the Post
    // call that started it.
    Q_Distancia->AfterPost = [this](data::TDataSet *) { AplicaJa(Q_Distancia.get()); };
    DS_Distancia->SetDataSet(Q_Distancia.get());
    grdDistancia = Make<TDBGrid>(this, QStringLiteral("grdDistancia"), tsDistancia);
    grdDistancia->SetBounds(8, 40, 732, 400);
    grdDistancia->SetDataSource(DS_Distancia.get());
    // The grid starts locked; IncluiDistanciaClick unlocks it and then locks the two display
    // columns again.
    grdDistancia->SetReadOnly(true);
    entidade::Coluna(grdDistancia, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Código Empresa"), 100);
    entidade::Coluna(grdDistancia, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 300);
    entidade::Coluna(grdDistancia, QStringLiteral("DISTANCIA_ASFALTO"), QStringLiteral("Distância Asfalto"), 100);
    entidade::Coluna(grdDistancia, QStringLiteral("DISTANCIA_TERRA"), QStringLiteral("Distância Terra"), 100);
    entidade::Coluna(grdDistancia, QStringLiteral("DISTANCIA_TOTAL"), QStringLiteral("Distância Total"), 100);
    btnIncluiDistancia = BotaoBarra(this, tsDistancia, QStringLiteral("btnIncluiDistancia"),
                                    QStringLiteral("Inclui a Distancia da Propriedade"), 8, 8,
                                    [this] { IncluiDistanciaClick(); });
    btnExcluiDistancia = BotaoBarra(this, tsDistancia, QStringLiteral("btnExcluiDistancia"),
                                    QStringLiteral("Exclui a Distancia da Propriedade"), 40, 8,
                                    [this] { ExcluiDistanciaClick(); });
    // The menu, the buttons above the grid and the grid's key handler lead to the same two
    // methods, so a rule added there holds for all three ways in.
    PopupDistancia = Make<TPopupMenu>(this, QStringLiteral("PopupDistancia"));
    Adiciona2 = AddItem(this, PopupDistancia, QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"),
                        QStringLiteral("Ins"));
    Exclui2 = AddItem(this, PopupDistancia, QStringLiteral("Exclui2"), QStringLiteral("&Exclui"),
                      QStringLiteral("Ctrl+Del"));
    Adiciona2->OnClick = [this](TObject *) { IncluiDistanciaClick(); };
    Exclui2->OnClick = [this](TObject *) { ExcluiDistanciaClick(); };
    grdDistancia->PopupMenu = PopupDistancia;
    // Entering the grid puts the current row in edit state at its first column. A row already
    // being edited or inserted is left alone, so a row that was just appended keeps its state.
    grdDistancia->OnEnter = [this](TObject *) {
        if (Q_Distancia->Active() && !Q_Distancia->IsEmpty() && !basecomum::EmEdicao(Q_Distancia.get())) {
            Q_Distancia->Edit();
            grdDistancia->SetSelectedIndex(0);
        }
    };
    // Refreshes the display columns when the user leaves a cell. It does nothing outside edit
    // state, because setting a field value needs the dataset in edit or insert.
    grdDistancia->OnColExit = [this](TObject *) {
        if (!basecomum::EmEdicao(Q_Distancia.get())) return;
        data::TField *f = grdDistancia->SelectedField();
        if (!f) return;
        if (f->FieldName().compare(QLatin1String("CODIGO_EMPRESA"), Qt::CaseInsensitive) == 0) {
            // Looks the company name up by the code just typed, so the user sees it before the row
            // is posted.
            Q_Distancia->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
                .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_EMPRESA"), {}, f->AsString()));
        } else if (f->FieldName().startsWith(QLatin1String("DISTANCIA_"), Qt::CaseInsensitive)) {
            const QVariant a = Q_Distancia->FieldByName(QStringLiteral("DISTANCIA_ASFALTO")).Value();
            const QVariant t = Q_Distancia->FieldByName(QStringLiteral("DISTANCIA_TERRA")).Value();
            // A missing part counts as zero once the other is filled: asphalt 12.5 with no dirt
            // road gives 12.5. With both empty the total stays null and doesn't show 0.
            Q_Distancia->FieldByName(QStringLiteral("DISTANCIA_TOTAL"))
                .SetValue(a.isNull() && t.isNull() ? QVariant() : QVariant(a.toDouble() + t.toDouble()));
        }
    };
    // Setting Key to 0 marks the key as handled, so the grid doesn't act on it a second time.
    // Insert counts only without modifiers, while Delete needs Ctrl.
    grdDistancia->OnKeyDown = [this](TObject *, Word &Key, TShiftState Shift) {
        if (Key == VK_INSERT && Shift.Empty()) {
            IncluiDistanciaClick();
            Key = 0;
        } else if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
            ExcluiDistanciaClick();
            Key = 0;
        } else if (Key == VK_F3 && grdDistancia->SelectedField() &&
                   grdDistancia->SelectedField()->FieldName().compare(QLatin1String("CODIGO_EMPRESA"),
                                                                      Qt::CaseInsensitive) == 0 &&
                   F_PesquisaGlobal5) {
            // F3 on the company code opens the search window. The conditions above make sure that
            // a column is selected, that it is the code column and that the search form exists.
            const QVariant v = F_PesquisaGlobal5->Open(
                QStringLiteral("SELECT CODIGO_EMPRESA AS \"Código\", RAZAO_SOCIAL AS \"Razão Social\" FROM "
                               "VORNA_FIS.EMPRESA"),
                1, 2, 1, pgWordSearch, QStringLiteral("Código"));
            // An invalid or null result means nothing was picked, and the row stays as it was.
            if (v.isValid() && !v.isNull()) {
                if (!basecomum::EmEdicao(Q_Distancia.get())) Q_Distancia->Edit();
                Q_Distancia->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(v);
                // The value was set by code while the cell may still have the focus, so the name
                // is filled here without waiting for OnColExit.
                Q_Distancia->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
                    .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_EMPRESA"), {}, v));
            }
        }
    };

    // ---- documents
    tsDocumentos = Aba(this, PageControl1, QStringLiteral("tsDocumentos"), QStringLiteral("Documentos"));
    Q_Documentos->Name = QStringLiteral("Q_Documentos");
    Q_Documentos->CachedUpdates = true;
    // The inner joins mean that a document shows only if both its type and its subtype exist in
    // the two views; the subtype is matched within its type. Withdrawn documents, EXCLUIDO = 1,
    // are filtered out. LINK_RETORNO is a fixed text to click on, present only where a return
    // address is stored.
    Q_Documentos->SQL()
        << QStringLiteral("SELECT D.ID_PROPRIEDADE_RURAL_DOCTOS, D.ID_PROPRIEDADE_RURAL, D.DESCRICAO, D.TIPO, "
                          "D.SUB_TIPO, D.NUMERO, D.DATA_VALIDADE, D.NOME_ARQUIVO, D.URL_RETORNO_NICEPLANET, "
                          "D.ID_INTEGRACAO, D.EXCLUIDO, T.CODIGO || ' - ' || T.DESCRICAO AS DESCRICAO_TIPO, "
                          "S.CODIGO || ' - ' || S.DESCRICAO AS DESCRICAO_SUBTIPO, CASE WHEN "
                          "COALESCE(D.URL_RETORNO_NICEPLANET, '') <> '' THEN 'Arquivo Retorno NicePlanet' END AS "
                          "LINK_RETORNO")
        << QStringLiteral("  FROM VORNA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS D")
        << QStringLiteral("  JOIN VORNA_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO T ON T.CODIGO = D.TIPO")
        << QStringLiteral("  JOIN VORNA_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO S ON S.CODIGO = D.SUB_TIPO AND "
                          "S.CODIGO_TIPO = D.TIPO")
        << QStringLiteral(" WHERE D.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL AND D.EXCLUIDO = 0")
        << QStringLiteral(" ORDER BY D.ID_PROPRIEDADE_RURAL_DOCTOS");
    // The row is found by the OLD_ value of its key, the one it had before editing. EXCLUIDO is
    // among the updated columns because ExcluiArquivoClick withdraws a document through this
    // statement. The file name, the return address and ID_INTEGRACAO aren't touched.
    U_Documentos->ModifySQL << QStringLiteral(
        "UPDATE VORNA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, SUB_TIPO = "
        ":SUB_TIPO, DATA_VALIDADE = :DATA_VALIDADE, NUMERO = :NUMERO, EXCLUIDO = :EXCLUIDO WHERE "
        "ID_PROPRIEDADE_RURAL_DOCTOS = :OLD_ID_PROPRIEDADE_RURAL_DOCTOS");
    // A document without an integration number is stored with 0, never null. ExcluiArquivoClick
    // reads 0 as not yet sent.
    U_Documentos->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS (ID_PROPRIEDADE_RURAL_DOCTOS, ID_PROPRIEDADE_RURAL, "
        "DESCRICAO, TIPO, SUB_TIPO, NUMERO, DATA_VALIDADE, URL_RETORNO_NICEPLANET, ID_INTEGRACAO, EXCLUIDO) VALUES "
        "(:ID_PROPRIEDADE_RURAL_DOCTOS, :ID_PROPRIEDADE_RURAL, :DESCRICAO, :TIPO, :SUB_TIPO, :NUMERO, "
        ":DATA_VALIDADE, :URL_RETORNO_NICEPLANET, COALESCE(:ID_INTEGRACAO, 0), :EXCLUIDO)");
    U_Documentos->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS WHERE ID_PROPRIEDADE_RURAL_DOCTOS = "
        ":OLD_ID_PROPRIEDADE_RURAL_DOCTOS");
    Q_Documentos->UpdateObject = U_Documentos.get();
    // EXCLUIDO has to start at 0, or the filter of the query would hide the new document at the
    // next reopening. Type 1 is merely the initial choice.
    Q_Documentos->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS"))));
        d->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(IdPropriedade());
        d->FieldByName(QStringLiteral("EXCLUIDO")).SetAsInteger(0);
        d->FieldByName(QStringLiteral("TIPO")).SetAsInteger(1);
    };
    Q_Documentos->AfterPost = [this](data::TDataSet *) { AplicaJa(Q_Documentos.get()); };
    DS_Documentos->SetDataSet(Q_Documentos.get());
    grdDocumentos = Make<TDBGrid>(this, QStringLiteral("grdDocumentos"), tsDocumentos);
    grdDocumentos->SetBounds(8, 8, 732, 396);
    grdDocumentos->SetDataSource(DS_Documentos.get());
    grdDocumentos->SetReadOnly(true);
    entidade::Coluna(grdDocumentos, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160);
    entidade::Coluna(grdDocumentos, QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Nome Arquivo"), 120);
    entidade::Coluna(grdDocumentos, QStringLiteral("NUMERO"), QStringLiteral("Número"), 80);
    entidade::Coluna(grdDocumentos, QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 110);
    entidade::Coluna(grdDocumentos, QStringLiteral("DESCRICAO_SUBTIPO"), QStringLiteral("SubTipo"), 110);
    entidade::Coluna(grdDocumentos, QStringLiteral("DATA_VALIDADE"), QStringLiteral("Data Validade"), 80);
    entidade::Coluna(grdDocumentos, QStringLiteral("LINK_RETORNO"), QStringLiteral("Arquivo Retorno NicePlanet"), 150);
    // The click is recognised by the visible column, but the address opened comes from
    // URL_RETORNO_NICEPLANET of the current row. The grid can report a click without a column, and
    // the list may be empty, hence the tests.
    grdDocumentos->OnCellClick = [this](TColumn *col) {
        if (col && col->FieldName() == QLatin1String("LINK_RETORNO") && Q_Documentos->Active() &&
            !Q_Documentos->IsEmpty())
            AbreLinkServico(Q_Documentos->FieldByName(QStringLiteral("URL_RETORNO_NICEPLANET")).AsString());
    };
    grdDocumentos->OnDblClick = [this](TObject *) { AlteraItemClick(); };
    btnIncluiArquivo = Botao(this, tsDocumentos, QStringLiteral("btnIncluiArquivo"), QStringLiteral("Incluir arquivo"),
                             8, 412, 150, [this] { IncluiArquivoClick(); });
    btnAlteraItem = Botao(this, tsDocumentos, QStringLiteral("btnAlteraItem"), QStringLiteral("Altera Item"), 166,
                          412, 150, [this] { AlteraItemClick(); });
    btnExcluiArquivo = Botao(this, tsDocumentos, QStringLiteral("btnExcluiArquivo"), QStringLiteral("Excluir Arquivo"),
                             324, 412, 150, [this] { ExcluiArquivoClick(); });

    // ---- blocking history (read only, the caller's)
    tsHistoricoBloqueio =
        Aba(this, PageControl1, QStringLiteral("tsHistoricoBloqueio"), QStringLiteral("&Histórico Bloqueio"));
    // Gets no data source here; the grid stays empty until DefineHistoricoBloqueio supplies one.
    grdHistoricoBloqueio = Make<TDBGrid>(this, QStringLiteral("grdHistoricoBloqueio"), tsHistoricoBloqueio);
    grdHistoricoBloqueio->SetBounds(8, 8, 732, 432);
    grdHistoricoBloqueio->SetReadOnly(true);
    entidade::Coluna(grdHistoricoBloqueio, QStringLiteral("DATA"), QStringLiteral("Data"), 120);
    entidade::Coluna(grdHistoricoBloqueio, QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), 360);
    entidade::Coluna(grdHistoricoBloqueio, QStringLiteral("TIPO"), QStringLiteral("Tipo"), 100);
    entidade::Coluna(grdHistoricoBloqueio, QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 120);

    // ---- monitoring history (PropriedadeRuralMonitoramento.cpp)
    tsHistoricoMonitoramento = Aba(this, PageControl1, QStringLiteral("tsHistoricoMonitoramento"),
                                   QStringLiteral("Histórico Monitoramento"));
    MontaMonitoramento();

    // ---- general tab's events
    DBEdit6->OnExit = [this](TObject *s) { DBEdit6Exit(s); };
    // F3 goes through the button's Click, so key and button share one lookup.
    DBEdit6->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbConsultaCep->Click();
    };
    sbConsultaCep->OnClick = [this](TObject *s) { sbConsultaCepClick(s); };
    btnCadastrarCep->OnClick = [this](TObject *s) { btnCadastrarCepClick(s); };
    // Setting Key to 0 swallows a character that TeclaAdepara doesn't accept.
    dbeAdepara->OnKeyPress = [](TObject *, char &Key) {
        if (!propriedade::TeclaAdepara(Key)) Key = 0;
    };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };

    // F_CEP is created with this screen as owner. The two dialogs below are created without an
    // owner, so the destructor has to free them itself.
    F_CEP = CreateForm<TF_CEP>(this);
    // The dialog receives DS_Documentos, so it works on the same current row as the grid.
    Documentos = CreateForm<TF_PropriedadeRuralDetalheDocumentos>(nullptr, DS_Documentos.get());
    F_PropriedadeRuralDetalheDocumentos = Documentos;
    Prioridade = CreateForm<TF_OrdemCompraDetalhePrioridadeMonitoramento>(nullptr);
    F_OrdemCompraDetalhePrioridadeMonitoramento = Prioridade;
}

TF_PropriedadeRuralDetalhe::~TF_PropriedadeRuralDetalhe() {
    // Unlinks the sources from their queries before the members are destroyed after this body.
    for (data::TDataSource *d : {DS_Distancia.get(), DS_Documentos.get(), DS_Monitoramento.get()})
        d->SetDataSet(nullptr);
    // The globals are cleared only where they still name this screen's own dialogs; another
    // instance may have replaced them. This comes before Free, so they never point to a freed
    // form.
    if (F_PropriedadeRuralDetalheDocumentos == Documentos) F_PropriedadeRuralDetalheDocumentos = nullptr;
    if (F_OrdemCompraDetalhePrioridadeMonitoramento == Prioridade) F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;
    Documentos->Free();
    Prioridade->Free();
    if (F_PropriedadeRuralDetalhe == this) F_PropriedadeRuralDetalhe = nullptr;
}

// Gives a null value while there is no open property. A detail query opened with it returns no
// rows, because in SQL a comparison with null never matches.
QVariant TF_PropriedadeRuralDetalhe::IdPropriedade() const {
    if (!MainTable || !MainTable->Active()) return QVariant();
    return MainTable->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value();
}

// The names are decoded as UTF-8 because some fields have accents, such as "Endereço". There is no
// null test here: callers must know that MainTable is set.
data::TField &TF_PropriedadeRuralDetalhe::Campo(const char *nome) const {
    return MainTable->FieldByName(QString::fromUtf8(nome));
}

bool TF_PropriedadeRuralDetalhe::Editando() const {
    return basecomum::EmEdicao(MainTable);
}

// Moving the focus is a convenience, so a failure is swallowed and can't interrupt the caller, for
// instance in the middle of FormShow.
void TF_PropriedadeRuralDetalhe::Foca(TWinControl *c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}

// The history belongs to the caller: the screen stores only the link and neither opens nor frees
// what is behind it.
void TF_PropriedadeRuralDetalhe::DefineHistoricoBloqueio(data::TDataSource *ds) {
    grdHistoricoBloqueio->SetDataSource(ds);
}

// ---------------------------------------------------------------- show, tabs, close

void TF_PropriedadeRuralDetalhe::FormShow(TObject *Sender) {
    // The source is bound at each showing, before the base class and the steps below, because
    // MainTable is the caller's. Label, memo visibility and the detail queries all read the
    // current property record, so they are refreshed here too and not just in the constructor.
    DS_Propriedade->SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    AplicaRotuloInscricao();
    PageControl1->SetActivePage(tsDadosGerais);
    Foca(dbeNome);
    AplicaDestino();
    AbreDistancias();
    AplicaAdepara();
    AbreDocumentos();
    AbreMonitoramento();
}

// The caption depends on the configured country and wording as well as on this property's entity
// type and CNPJ flag, so it is worked out again at each showing.
void TF_PropriedadeRuralDetalhe::AplicaRotuloInscricao() {
    if (!MainTable) return;
    lblInscricao->SetCaption(propriedade::RotuloInscricao(
        LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt(),
        LeConfiguracao(QStringLiteral("NOMENCLATURA_INSC_PRODUTOR")).toString(), Campo("Tipo_Entidade").AsString(),
        Campo("POSSUI_CNPJ").AsInteger()));
}

// Reads the stored field, not the radio group. Hiding the memo doesn't clear its text, so the text
// is back if Outros is chosen again.
void TF_PropriedadeRuralDetalhe::AplicaDestino() {
    const bool outros = MainTable && Campo("DESTINO_ANIMAL_MORTO").AsString() == QLatin1String("O");
    memoDestinoOutros->SetVisible(outros);
}

// Visibility follows the state field, so this must run again whenever UF changes; the postal code
// paths call it after filling the address.
void TF_PropriedadeRuralDetalhe::AplicaAdepara() {
    const bool pa = MainTable && propriedade::MostraAdepara(Campo("UF").AsString());
    lblAdepara->SetVisible(pa);
    dbeAdepara->SetVisible(pa);
}

// Moves the focus to the first useful control of the tab just opened. Tabs not named here keep the
// focus where it is.
void TF_PropriedadeRuralDetalhe::PageControl1Change(TObject *) {
    TTabSheet *a = PageControl1->ActivePage();
    if (a == tsDadosGerais)
        Foca(dbeNome);
    else if (a == tsComplementares)
        Foca(dbeNirf);
    else if (a == tsHistoricoBloqueio)
        Foca(grdHistoricoBloqueio);
    else if (a == tsCaracterizacao) {
        // The inner pages start again at the first one each time this tab is opened. front()
        // relies on the constructor having filled rgInfraEstrutura.
        PageControl2->SetActivePage(tsInfraEstrutura);
        Foca(rgInfraEstrutura.front());
    }
}

// Post runs the BeforePost and AfterPost handlers, so the row is checked and written to the
// database. If it is refused, the exception passes through here and also stops the caller.
void TF_PropriedadeRuralDetalhe::GravaDistanciaPendente() {
    if (basecomum::EmEdicao(Q_Distancia.get())) Q_Distancia->Post();
}

// Gate in front of the save paths: posts a half-typed distance, reloads the list and demands at
// least one row. The count therefore rests on what the database holds, not on what the grid
// showed. False means the user has been told and the save must not go on.
bool TF_PropriedadeRuralDetalhe::ConfereDistancias() {
    GravaDistanciaPendente();
    AbreDistancias();
    if (Q_Distancia->IsEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar a distância da propriedade rural"), mtWarning, {mbOK});
        return false;
    }
    // Leaves the property in edit state for the save that follows.
    if (!Editando()) MainTable->Edit();
    return true;
}

// The distance rule applies to the current property before a new one may begin. Afterwards the
// screen returns to the general tab, where entry starts.
void TF_PropriedadeRuralDetalhe::B_NovoClick(TObject *Sender) {
    if (!ConfereDistancias()) return;
    TF_DetailGrid5::B_NovoClick(Sender);
    PageControl1->SetActivePage(tsDadosGerais);
}

void TF_PropriedadeRuralDetalhe::B_GravaClick(TObject *Sender) {
    if (!ConfereDistancias()) return;
    TF_DetailGrid5::B_GravaClick(Sender);
}

// There is no result to return here, so a failed check leaves by Abort; a plain return would look
// like a successful save.
void TF_PropriedadeRuralDetalhe::GravaVirtual() {
    // the close question's "Yes" saves as "Grava" does
    if (!ConfereDistancias()) data::Abort();
    Grava();
}

// Posts the pending distance before the base class closes the form. A refused row raises out of
// Post, and the base FormClose is then not reached.
void TF_PropriedadeRuralDetalhe::FormClose(TObject *Sender, TCloseAction &Action) {
    GravaDistanciaPendente();
    TF_DetailGrid5::FormClose(Sender, Action);
}

void TF_PropriedadeRuralDetalhe::B_SairClick(TObject *Sender) {
    TF_DetailGrid5::B_SairClick(Sender);
    // what was typed stays in the caller's cache
    if (Editando()) {
        // Post moves the typed values into the cached record, and Edit opens it again, so the
        // state is the same as before but the values are no longer just in the edit buffer.
        MainTable->Post();
        MainTable->Edit();
    }
}

// Checks the postal code against the local table, whichever lookup mode is configured, and copies
// city and address into F_CEP->Dados. An empty code or a closed table lets the form close; an
// unknown code keeps it open.
void TF_PropriedadeRuralDetalhe::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    if (!MainTable || !MainTable->Active()) return;
    const QString cep = Campo("CEP").AsString().trimmed();
    // "-" is what the edit mask leaves of an unfilled code.
    if (cep.isEmpty() || cep == QLatin1String("-")) return;
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT CI.ID_CIDADE, CI.CODIGO_MUNICIPIO_IBGE, C.CEP, C.LOGRADOURO, CI.UF, "
                              "CI.DESCRICAO, C.BAIRRO FROM VORNA_FIN.CEP C JOIN VORNA_FIN.CIDADE CI ON CI.ID_CIDADE = "
                              "C.CODIGO_CIDADE WHERE C.CEP = :CEP");
    q.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("CEP não encontrado!"), mtError, {mbOK});
        CanClose = false;
        return;
    }
    // The positions follow the SELECT list above: 0 is ID_CIDADE, 3 is LOGRADOURO, 6 is BAIRRO. A
    // column inserted in the query would shift them.
    TDadosCEP &d = F_CEP->Dados;
    d.IDCidade = q.Fields(0)->AsFloat();
    d.CodigoMunicipio = q.Fields(1)->AsString();
    d.CEP = q.Fields(2)->AsString();
    d.Endereco = q.Fields(3)->AsString();
    d.UF = q.Fields(4)->AsString();
    d.Municipio = q.Fields(5)->AsString();
    d.Bairro = q.Fields(6)->AsString();
}

// ---------------------------------------------------------------- postal code

bool TF_PropriedadeRuralDetalhe::CepRegistroLocal() {
    // Only the value 1 chooses the service. A missing or non-numeric setting converts to 0 and so
    // means the local tables.
    return LeConfiguracao(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).toInt() != 1;
}

// Copies the last service answer into the property. It needs a successful Consulta or Pesquisa
// beforehand and MainTable in edit or insert state. The state may have changed, so the ADEPARA
// field is shown or hidden again.
void TF_PropriedadeRuralDetalhe::PreencheDoServico(bool focaEndereco) {
    const TDadosCEP &r = F_CEP->Dados;
    Campo("Endereço").SetAsString(r.Endereco);
    Campo("Bairro").SetAsString(r.Bairro);
    Campo("Cidade").SetAsString(r.Municipio);
    Campo("UF").SetAsString(r.UF);
    AplicaAdepara();
    if (focaEndereco) Foca(dbeEndereco);
}

void TF_PropriedadeRuralDetalhe::DBEdit6Exit(TObject *) {
    // the focus it moves leaves the field again: that exit is this one's
    if (saindoCep_ || !Editando()) return;
    saindoCep_ = true;
    // The guard resets the flag on every way out, including the exceptions of Abort; otherwise
    // later exits would be ignored.
    auto fim = qScopeGuard([this] { saindoCep_ = false; });
    data::TField &f = Campo("CEP");
    const QString cep = f.AsString().trimmed();
    if (cep.isEmpty() || cep == QLatin1String("-")) return;
    // an existing property's unchanged code is not looked up again
    if (MainTable->State() != data::TDataSetState::dsInsert && f.OldValue().toString().trimmed() == cep) return;
    // The local branch fills the fields from the database and returns, so the service is never
    // asked in this mode.
    if (CepRegistroLocal()) {
        if (cliente::AplicaCidadeRegistro(MainTable, {QStringLiteral("Endereço"), QStringLiteral("Bairro"),
                                                      QStringLiteral("Cidade"), QStringLiteral("UF")},
                                          cep, false)) {
            // Replaces the street with the one registered for this code.
            Campo("Endereço").SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.CEP"), QStringLiteral("LOGRADOURO"),
                                                  QStringLiteral("CEP"), {}, cep));
            AplicaAdepara();
        }
        cliente::AvisaCEPSemCidade(cep);
        return;
    }
    // 0 is success, -1 means the code is unknown, and other values are reported as a communication
    // failure. In both error cases the focus goes back to the code and Abort ends the exit
    // handling before any address field is overwritten.
    const int r = F_CEP->Consulta(cep);
    if (r == -1) {
        MessageDlg(QStringLiteral("CEP não encontrado!"), mtWarning, {mbOK});
        Foca(DBEdit6);
        data::Abort();
    }
    if (r != 0) {
        MessageDlg(QStringLiteral("Falha na Comunicação!"), mtError, {mbOK});
        Foca(DBEdit6);
        data::Abort();
    }
    PreencheDoServico(true);
}

// Lets the user find a code by searching, from the local tables or through the service. The
// property is put in edit state only after something was chosen, so a cancelled search leaves it
// untouched.
void TF_PropriedadeRuralDetalhe::sbConsultaCepClick(TObject *) {
    if (!MainTable) return;
    if (CepRegistroLocal()) {
        Foca(DBEdit6);
        if (!F_PesquisaGlobal5) return;
        const QVariant v = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT C.CEP AS \"CEP\", C.LOGRADOURO AS \"Logradouro\", CI.DESCRICAO AS \"Cidade\", "
                           "CI.UF AS \"Estado\" FROM VORNA_FIN.CEP C JOIN VORNA_FIN.CIDADE CI ON CI.ID_CIDADE = "
                           "C.CODIGO_CIDADE"),
            1, 3, 1, pgWordSearch, QStringLiteral("CEP"));
        if (!v.isValid() || v.isNull()) return;
        if (!Editando()) MainTable->Edit();
        Campo("CEP").SetValue(v);
        // Runs the exit handler by hand, so a picked code fills the address by the same path as a
        // typed one.
        DBEdit6Exit(DBEdit6);
        return;
    }
    const int r = F_CEP->Pesquisa();
    // -2 ends the search without a message and without changes; the other non-zero results are
    // reported below.
    if (r == -2) return;
    if (r != 0) {
        MessageDlg(r == -1 ? QStringLiteral("CEP não encontrado!") : QStringLiteral("Falha na Comunicação!"), mtError,
                   {mbOK});
        Foca(DBEdit6);
        return;
    }
    if (!Editando()) MainTable->Edit();
    // The search returns the code as well, so it is stored before the address that belongs to it.
    Campo("CEP").SetAsString(F_CEP->Dados.CEP);
    PreencheDoServico(true);
}

void TF_PropriedadeRuralDetalhe::btnCadastrarCepClick(TObject *) {
    auto *cadastro = CreateForm<TF_CepCadastro>(this);
    F_CepCadastro = cadastro;
    // Frees the form however ShowModal ends, even by exception, and clears the global first if it
    // still points to this form.
    auto libera = qScopeGuard([cadastro] {
        if (F_CepCadastro == cadastro) F_CepCadastro = nullptr;
        cadastro->Free();
    });
    cadastro->ShowModal();
}

// ---------------------------------------------------------------- distances

void TF_PropriedadeRuralDetalhe::AbreDistancias() {
    // The query has to be closed for the new key to take effect. Closing drops an unposted row,
    // which is why ConfereDistancias posts it before calling this.
    Q_Distancia->Close();
    Q_Distancia->ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(IdPropriedade());
    Q_Distancia->Open();
}

void TF_PropriedadeRuralDetalhe::IncluiDistanciaClick() {
    grdDistancia->SetReadOnly(false);
    // Unlocking the grid opens its columns, so the two display columns are locked one by one:
    // their values are derived from the others.
    for (int i = 0; i < grdDistancia->Columns()->Count(); ++i) {
        TColumn *c = grdDistancia->Columns()->Items(i);
        c->SetReadOnly(c->FieldName() == QLatin1String("RAZAO_SOCIAL") ||
                       c->FieldName() == QLatin1String("DISTANCIA_TOTAL"));
    }
    if (basecomum::EmEdicao(Q_Distancia.get())) return;
    Q_Distancia->Append();
    grdDistancia->SetSelectedIndex(0);
    Foca(grdDistancia);
}

// Handles two cases. A row still being inserted was never written, so it is cancelled without a
// question; a stored row is deleted in the database after confirmation.
void TF_PropriedadeRuralDetalhe::ExcluiDistanciaClick() {
    if (!Q_Distancia->Active()) return;
    if (Q_Distancia->State() == data::TDataSetState::dsInsert) {
        Q_Distancia->Cancel();
        return;
    }
    if (Q_Distancia->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Throws away unfinished typing first, so the deletion starts from the stored row.
    if (basecomum::EmEdicao(Q_Distancia.get())) Q_Distancia->Cancel();
    ExcluiJa(Q_Distancia.get());
}

// ---------------------------------------------------------------- documents

void TF_PropriedadeRuralDetalhe::AbreDocumentos() {
    // Same reopening as for the distances. It also refreshes the type and subtype descriptions,
    // which come from joins and don't follow an edit by themselves.
    Q_Documentos->Close();
    Q_Documentos->ParamByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(IdPropriedade());
    Q_Documentos->Open();
}

void TF_PropriedadeRuralDetalhe::IncluiArquivoClick() {
    // a document refers to a stored property: a new one is saved first, as
    // "Grava" saves it (with its distance)
    const QVariant id = IdPropriedade();
    // Asks the database, because a new property can already have its key in the caller's cache
    // before it is stored. A null key counts as not stored without running the query.
    const bool gravada =
        !id.isNull() && MainTable->Database()
                            ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_PEC.PROPRIEDADE_RURAL WHERE "
                                                           "ID_PROPRIEDADE_RURAL = $1"),
                                            {id})
                            .isValid();
    // The property must exist before the dialog can add a document to it. If the distance check
    // fails, the dialog isn't opened.
    if (!gravada) {
        if (!ConfereDistancias()) return;
        if (!Editando()) MainTable->Edit();
        Grava();
        MainTable->Edit();
    } else if (Editando()) {
        // A stored property needs no full save here: the typed values are posted to the cached
        // record and editing resumes.
        MainTable->Post();
        MainTable->Edit();
    }
    // Reloads the list however the dialog ends, so saved and abandoned changes alike are shown as
    // the database has them.
    auto reabre = qScopeGuard([this] { AbreDocumentos(); });
    Documentos->NovoRegistro(Q_Documentos.get());
}

// Also serves the double click on the grid, so an empty list is possible and simply ignored.
void TF_PropriedadeRuralDetalhe::AlteraItemClick() {
    if (!Q_Documentos->Active() || Q_Documentos->IsEmpty()) return;
    if (Editando()) {
        MainTable->Post();
        MainTable->Edit();
    }
    auto reabre = qScopeGuard([this] { AbreDocumentos(); });
    Documentos->AlteraRegistro(Q_Documentos.get());
}

// The way of deleting depends on ID_INTEGRACAO. With 0 the row is removed for good; with 57, say,
// it stays in the table with EXCLUIDO = 1.
void TF_PropriedadeRuralDetalhe::ExcluiArquivoClick() {
    if (!Q_Documentos->Active() || Q_Documentos->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // Placed after the confirmation, so answering no doesn't reload the list. For a withdrawn
    // document this reload is what removes it from the grid, through the query's EXCLUIDO = 0
    // filter.
    auto reabre = qScopeGuard([this] { AbreDocumentos(); });
    if (Q_Documentos->FieldByName(QStringLiteral("ID_INTEGRACAO")).AsLargeInt() <= 0) {
        ExcluiJa(Q_Documentos.get());
        return;
    }
    // sent to the service: kept, marked withdrawn (the post applies it)
    Q_Documentos->Edit();
    Q_Documentos->FieldByName(QStringLiteral("EXCLUIDO")).SetAsInteger(1);
    Q_Documentos->Post();
}

namespace {
// The client record and the host open the screen through this creator.
const bool registrado = entidade::RegistraTelaPropriedadeRural([](TComponent *dono) -> TF_DetailGrid5 * {
    // The global is set once construction has finished, so constructor code can't rely on it. A
    // further call replaces it, and the destructor's comparison keeps the older screen from
    // clearing the newer one's pointer.
    F_PropriedadeRuralDetalhe = CreateForm<TF_PropriedadeRuralDetalhe>(dono);
    return F_PropriedadeRuralDetalhe;
});
} // namespace
