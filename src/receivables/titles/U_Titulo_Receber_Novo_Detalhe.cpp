#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "receivables/titles/AprovacaoTituloReceber.h"
#include "receivables/titles/RegrasTituloReceber.h"
#include "receivables/titles/U_GerarParcelasContasReceber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include <QScopeGuard>

using namespace ui;
using data::Currency;

TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

TDBEdit *Campo(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo, int x,
               int y, int w = 90) {
    auto *e = Make<TDBEdit>(dono, QString::fromLatin1(nome), pai);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, w, 21);
    return e;
}

TDBDateEdit *Data(TComponent *dono, TWinControl *pai, const char *nome, data::TDataSource *ds, const char *campo,
                  int x, int y) {
    auto *e = Make<TDBDateEdit>(dono, QString::fromLatin1(nome), pai);
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    e->SetBounds(x, y, 90, 21);
    return e;
}

void Rotulo(TComponent *dono, TWinControl *pai, const QString &texto, int x, int y) {
    auto *l = Make<TLabel>(dono, QStringLiteral("Label_") + QString::number(x) + QLatin1Char('_') + QString::number(y),
                           pai);
    l->SetCaption(texto);
    l->SetBounds(x, y - 14, 140, 13);
}

void Estado(TWinControl *c, receber::Trava t) {
    if (!c) return;
    c->SetEnabled(t != receber::Trava::Desabilitado);
    if (auto *e = dynamic_cast<TCustomMaskEdit *>(c)) e->SetReadOnly(t == receber::Trava::SomenteLeitura);
    c->SetColor(t == receber::Trava::Editavel ? clWindow : t == receber::Trava::SomenteLeitura ? clBtnFace : clMenu);
}

bool TemValor(const data::TField &f) {
    return !f.IsNull() && !f.AsString().trimmed().isEmpty();
}

[[noreturn]] void Recusa(const QString &texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    data::Abort();
}

} // namespace

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TComponent *AOwner, TF_Titulo_Receber_Novo *Lista)
    : TF_DetailGrid2(AOwner), Lista(Lista) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Título a Receber"));
    SetBounds(0, 0, 900, 560);
    data::TDataSource *ds = Lista->DS_Titulo_Receber;
    auto *cab = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    cab->SetBounds(0, 37, 900, 200);
    const int l1 = 20, l2 = 64, l3 = 108, l4 = 152;
    Rotulo(this, cab, QStringLiteral("Local"), 8, l1);
    DBEdit11 = Campo(this, cab, "DBEdit11", ds, "CODIGO_EMPRESA_LOCAL", 8, l1, 60);
    Rotulo(this, cab, QStringLiteral("Empresa"), 120, l1);
    DBEdit30 = Campo(this, cab, "DBEdit30", ds, "CODIGO_EMPRESA", 120, l1, 60);
    Rotulo(this, cab, QStringLiteral("Espécie"), 232, l1);
    DBEdit12 = Campo(this, cab, "DBEdit12", ds, "CODIGO_ESPECIE", 232, l1, 60);
    Rotulo(this, cab, QStringLiteral("Número"), 344, l1);
    DBEdit1 = Campo(this, cab, "DBEdit1", ds, "NUMERO_TITULO", 344, l1, 120);
    Rotulo(this, cab, QStringLiteral("Chave"), 480, l1);
    DBText1 = Make<TDBText>(this, QStringLiteral("DBText1"), cab);
    DBText1->SetDataSource(ds);
    DBText1->SetDataField(QStringLiteral("CHAVE"));
    DBText1->SetBounds(480, l1, 90, 17);
    Rotulo(this, cab, QStringLiteral("Cliente"), 8, l2);
    DBEdit2 = Campo(this, cab, "DBEdit2", ds, "CODIGO_CLIENTE", 8, l2, 80);
    Label32 = Make<TLabel>(this, QStringLiteral("Label32"), cab);
    Label32->SetBounds(96, l2 + 4, 160, 13);
    Rotulo(this, cab, QStringLiteral("Emitente"), 264, l2);
    DBEdit14 = Campo(this, cab, "DBEdit14", ds, "CODIGO_CLIENTE_EMITENTE", 264, l2, 80);
    Rotulo(this, cab, QStringLiteral("Agente"), 360, l2);
    DBEdit16 = Campo(this, cab, "DBEdit16", ds, "CODIGO_REPRESENTANTE", 360, l2, 80);
    Rotulo(this, cab, QStringLiteral("Empenho"), 456, l2);
    DBEdit3 = Campo(this, cab, "DBEdit3", ds, "CODIGO_EMPENHO", 456, l2, 80);
    Rotulo(this, cab, QStringLiteral("Objeto Custo"), 552, l2);
    DBEdit15 = Campo(this, cab, "DBEdit15", ds, "CODIGO_OBJETO_CUSTO", 552, l2, 80);
    Rotulo(this, cab, QStringLiteral("Espécie Cobrança"), 8, l3);
    DBEdit8 = Campo(this, cab, "DBEdit8", ds, "ID_ESPECIE_COBRANCA", 8, l3, 80);
    Rotulo(this, cab, QStringLiteral("Banco"), 120, l3);
    DBEdit27 = Campo(this, cab, "DBEdit27", ds, "CODIGO_BANCO", 120, l3, 60);
    Rotulo(this, cab, QStringLiteral("Conta Corrente"), 232, l3);
    DBEdit17 = Campo(this, cab, "DBEdit17", ds, "NUMERO_CONTA", 232, l3, 100);
    Panel8 = Make<TPanel>(this, QStringLiteral("Panel8"), cab);
    Panel8->SetBounds(344, l3 - 16, 300, 40);
    Panel8->SetVisible(false);
    Campo(this, Panel8, "DBEdit18", ds, "BANCO_CORRESPONDENTE", 4, 16, 60)->SetReadOnly(true);
    Campo(this, Panel8, "DBEdit19", ds, "NUMERO_CONTA_CORRES", 80, 16, 100)->SetReadOnly(true);
    AdrockDBRadioGroup1 = Make<TDBRadioGroup>(this, QStringLiteral("AdrockDBRadioGroup1"), cab);
    AdrockDBRadioGroup1->SetCaption(QStringLiteral("Origem"));
    AdrockDBRadioGroup1->SetDataSource(ds);
    AdrockDBRadioGroup1->SetDataField(QStringLiteral("ORIGEM"));
    QStringList itens = {QStringLiteral("Diversos"), QStringLiteral("Previsões"), QStringLiteral("Faturamento"),
                         QStringLiteral("Contrato"), QStringLiteral("Adiantamento")};
    QStringList valores = {QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"),
                           QStringLiteral("A")};
    if (LeConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1) {
        itens << QStringLiteral("Mensalidades");
        valores << QStringLiteral("M");
    }
    itens << QStringLiteral("Conversão");
    valores << QStringLiteral("O");
    AdrockDBRadioGroup1->Items()->Assign(itens);
    AdrockDBRadioGroup1->Values()->Assign(valores);
    AdrockDBRadioGroup1->SetBounds(660, 4, 230, 150);
    pnlSituacaoAprovacao = Make<TLabel>(this, QStringLiteral("pnlSituacaoAprovacao"), cab);
    pnlSituacaoAprovacao->SetBounds(8, l4, 200, 17);
    B_EnviarAprovacao = Make<TSpeedButton>(this, QStringLiteral("B_EnviarAprovacao"), cab);
    B_EnviarAprovacao->SetCaption(QStringLiteral("Enviar Aprovação"));
    B_EnviarAprovacao->SetBounds(220, l4 - 4, 140, 26);

    auto *doc = Make<TPanel>(this, QStringLiteral("TabSheet1"), this);
    doc->SetBounds(0, 240, 900, 300);
    Rotulo(this, doc, QStringLiteral("Emissão"), 8, 20);
    AdrockDBDateTimeEdit1 = Data(this, doc, "AdrockDBDateTimeEdit1", ds, "DATA_EMISSAO", 8, 20);
    AdrockDBDateTimeEdit1->SetEnabled(false);
    Rotulo(this, doc, QStringLiteral("Vencimento Original"), 120, 20);
    AdrockDBDateTimeEdit2 = Data(this, doc, "AdrockDBDateTimeEdit2", ds, "DATA_VENCIMENTO_ORIGINAL", 120, 20);
    Rotulo(this, doc, QStringLiteral("Vencimento"), 232, 20);
    AdrockDBDateTimeEdit3 = Data(this, doc, "AdrockDBDateTimeEdit3", ds, "DATA_VENCIMENTO", 232, 20);
    Rotulo(this, doc, QStringLiteral("Valor"), 344, 20);
    DBEdit4 = Campo(this, doc, "DBEdit4", ds, "VALOR", 344, 20, 110);
    Rotulo(this, doc, QStringLiteral("Moeda"), 470, 20);
    DBEdit13 = Campo(this, doc, "DBEdit13", ds, "CODIGO_INDICE", 470, 20, 50);
    Rotulo(this, doc, QStringLiteral("Multa"), 8, 64);
    DBEdit5 = Campo(this, doc, "DBEdit5", ds, "MULTA", 8, 64, 80);
    Rotulo(this, doc, QStringLiteral("Mora Diária"), 120, 64);
    DBEdit6 = Campo(this, doc, "DBEdit6", ds, "MORA_DIARIA", 120, 64, 80);
    Rotulo(this, doc, QStringLiteral("Desconto"), 232, 64);
    DBEdit7 = Campo(this, doc, "DBEdit7", ds, "DESCONTO", 232, 64, 80);
    DBDateEdit4 = Data(this, doc, "DBDateEdit4", ds, "DATA_DESCONTO", 320, 64);
    Rotulo(this, doc, QStringLiteral("Despesas"), 420, 64);
    DBEdit9 = Campo(this, doc, "DBEdit9", ds, "DESPESAS", 420, 64, 80);
    Rotulo(this, doc, QStringLiteral("Nº Título Banco"), 520, 64);
    DBEdit10 = Campo(this, doc, "DBEdit10", ds, "NUMERO_TITULO_BANCO", 520, 64, 110);
    DBEdit10->SetEnabled(false);
    Rotulo(this, doc, QStringLiteral("Observação"), 8, 108);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), doc);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetBounds(8, 108, 600, 80);
    b_parcela = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_parcela"),
                                      QStringLiteral("G&erar Parcelas"),
                                      QStringLiteral("Gera as parcelas do Título"), 250);

    MainTable = Lista->Q_Titulo_Receber;
    F_GerarParcelasContasReceber = new TF_GerarParcelasContasReceber(this, Lista);
    DBEdit4->OnExit = [this](TObject *s) { DBEdit4Exit(s); };
    B_EnviarAprovacao->OnClick = [this](TObject *s) { B_EnviarAprovacaoClick(s); };
    b_parcela->OnClick = [this](TObject *s) { b_parcelaClick(s); };
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() {
    if (F_Titulo_Receber_Novo_Detalhe == this) F_Titulo_Receber_Novo_Detalhe = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe::FormShow(TObject *Sender) {
    PesquisarConta = false;
    mora = multa = Currency();
    gerou_parcela = false;
    if (!ImpressaoBoletoPelaTelaTituloReceber) TF_DetailGrid2::FormShow(Sender);
    data::TQuery *t = Lista->Q_Titulo_Receber;
    Panel8->SetVisible(TemValor(t->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))));
    Label32->SetCaption(t->FieldByName(QStringLiteral("CLIENTE_CNPJ")).AsString());
    old_banco = t->FieldByName(QStringLiteral("CODIGO_BANCO")).AsLargeInt();
    old_conta = t->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt();
    AplicaTravas();
    RegraBotaoAprovacao();
}

void TF_Titulo_Receber_Novo_Detalhe::AplicaTravas() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    data::TDatabase *db = t->Database();
    auto f = [&](const char *n) -> data::TField & { return t->FieldByName(QString::fromLatin1(n)); };
    const QVariant chave = f("CHAVE").Value();
    receber::SituacaoTitulo s;
    s.inserindo = t->State() == data::TDataSetState::dsInsert;
    s.consulta = Lista->consulta;
    s.consultaParametrosCobranca = Lista->ConsultaParametrosCobranca;
    s.origem = f("ORIGEM").AsString();
    s.direitoAlterar = BuscaCampo(QStringLiteral("VORNA_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"),
                                  QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed())
                           .toString()
                           .trimmed() == QLatin1String("1");
    s.replicacaoDados = LeConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
    s.especieCobrancaZero =
        db->ExecuteScalar(QStringLiteral("SELECT codigo_especie_cobranca FROM vorna_fin.parametros WHERE codigo_empresa = $1"),
                          {f("CODIGO_EMPRESA").Value()})
            .toInt() == 0;
    s.faturamentoIntegrado = TemValor(f("DATA_INTEGRACAO")) && TemValor(f("NUMERO_RECNO_DATAFLEX"));
    s.adiantamentoDetalhe = Lista->AdiantamentoFornecedorDetalhe;
    s.romaneio = f("SEQUENCIAL_ROMANEIO").AsFloat() != 0;
    s.historicoRecebimento =
        db->ExecuteScalar(QStringLiteral("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = $1"),
                          {chave})
            .toInt() > 0;
    auto instrucao = [&](const char *campo) {
        return db->ExecuteScalar(QStringLiteral("SELECT count(*) FROM vorna_fin.instrucao_titulo i JOIN "
                                                "vorna_fin.instrucao_cobranca c ON c.codigo_instrucao_cobranca = "
                                                "i.codigo_instrucao_cobranca WHERE i.sequencial_titulo_receber = $1"
                                                " AND upper(c.campo_modificacao) = $2"),
                                 {chave, QString::fromLatin1(campo)})
                   .toInt() > 0;
    };
    s.instrucaoDesconto = instrucao("T");
    s.instrucaoLocal = instrucao("L");
    s.manual = f("MANUAL").AsInteger() == 1;
    s.situacaoAprovacao = f("SITUACAO_APROVACAO").AsString().trimmed();
    const QMap<QString, receber::Trava> travas = receber::TravasTitulo(s);
    const QMap<QString, QList<TWinControl *>> controles = {
        {QStringLiteral("numero"), {DBEdit1}},
        {QStringLiteral("especie"), {DBEdit12}},
        {QStringLiteral("cliente"), {DBEdit2}},
        {QStringLiteral("agente"), {DBEdit16}},
        {QStringLiteral("empenho"), {DBEdit3}},
        {QStringLiteral("objeto_custo"), {DBEdit15}},
        {QStringLiteral("especie_cobranca"), {DBEdit8}},
        {QStringLiteral("banco"), {DBEdit27, DBEdit17}},
        {QStringLiteral("indice"), {DBEdit13}},
        {QStringLiteral("datas"), {AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3}},
        {QStringLiteral("empresa"), {DBEdit30}},
        {QStringLiteral("local"), {DBEdit11}},
        {QStringLiteral("valor"), {DBEdit4}},
        {QStringLiteral("mora"), {DBEdit6}},
        {QStringLiteral("multa"), {DBEdit5}},
        {QStringLiteral("desconto"), {DBEdit7, DBDateEdit4}},
        {QStringLiteral("despesas"), {DBEdit9}},
        {QStringLiteral("origem"), {AdrockDBRadioGroup1}},
    };
    for (auto it = travas.begin(); it != travas.end(); ++it)
        for (TWinControl *c : controles.value(it.key()))
            Estado(c, it.value());
    // the issue date of a new manual title within the window, else read-only
    Estado(AdrockDBDateTimeEdit1, Lista->habilitarDataEmissao(t) ? receber::Trava::Editavel
                                                                 : receber::Trava::SomenteLeitura);
}

void TF_Titulo_Receber_Novo_Detalhe::RegraBotaoAprovacao() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const bool exige =
        t->Database()
            ->ExecuteScalar(QStringLiteral("SELECT obrig_aprov_receber_manuais FROM vorna_fin.parametros WHERE "
                                           "codigo_empresa = $1"),
                            {t->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()})
            .toInt() == 1;
    const bool mostra = exige && t->FieldByName(QStringLiteral("MANUAL")).AsInteger() == 1 &&
                        t->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("D");
    B_EnviarAprovacao->SetVisible(mostra);
    pnlSituacaoAprovacao->SetVisible(mostra);
    if (!mostra) return;
    QString sit = t->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString().trimmed();
    if (sit.isEmpty()) sit = QStringLiteral("P");
    pnlSituacaoAprovacao->SetCaption(receber::DescricaoSituacaoAprovacao(sit));
    const bool envia = sit == QLatin1String("P");
    B_EnviarAprovacao->SetCaption(envia ? QStringLiteral("Enviar Aprovação") : QStringLiteral("Retornar Edição"));
    B_EnviarAprovacao->SetHint(envia ? QStringLiteral("Enviar Título para Aprovação")
                                     : QStringLiteral("Retornar Enviar Título Edição"));
}

void TF_Titulo_Receber_Novo_Detalhe::DBEdit4Exit(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!basecomum::EmEdicao(t) || t->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("D")) return;
    // the collection kind's percentages, for a bank collection
    auto q = std::make_unique<data::TQuery>();
    q->SQL() << QStringLiteral("SELECT TIPO, PERCENTUAL_MORA_DIARIA, MULTA FROM VORNA_FIN.ESPECIE_COBRANCA")
             << QStringLiteral(" WHERE ID_ESPECIE_COBRANCA = CAST(:ID AS numeric)");
    q->ParamByName(QStringLiteral("ID")).SetValue(t->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value());
    q->Open();
    Currency pm, pf;
    if (!q->IsEmpty() && q->FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CO")) {
        pm = q->FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsCurrency();
        pf = q->FieldByName(QStringLiteral("MULTA")).AsCurrency();
    }
    mora = pm;
    multa = pf;
    const receber::Encargos e = receber::EncargosCobranca(
        t->FieldByName(QStringLiteral("VALOR")).AsCurrency(), pm, pf,
        LeConfiguracao(QStringLiteral("CALCULO_MORA")).toString(), LeConfiguracao(QStringLiteral("CALCULO_MULTA")).toString(),
        t->FieldByName(QStringLiteral("MORA_DIARIA")).AsCurrency(), t->FieldByName(QStringLiteral("MULTA")).AsCurrency());
    t->FieldByName(QStringLiteral("MORA_DIARIA")).SetAsCurrency(e.moraDiaria);
    t->FieldByName(QStringLiteral("MULTA")).SetAsCurrency(e.multa);
    DBEdit6->SetEnabled(!e.moraBloqueada);
    DBEdit5->SetEnabled(!e.multaBloqueada);
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    auto f = [&](const char *n) -> data::TField & { return t->FieldByName(QString::fromLatin1(n)); };
    new_banco = f("CODIGO_BANCO").AsLargeInt();
    new_conta = f("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt();
    auto lembra = qScopeGuard([&] {
        old_banco = f("CODIGO_BANCO").AsLargeInt();
        old_conta = f("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt();
    });
    if (TemValor(f("DATA_BAIXA"))) return;
    auto limpa = [&] {
        for (const char *c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE"})
            f(c).Clear();
    };
    if (TemValor(f("NUMERO_CONTA")) && (new_conta != old_conta || new_banco != old_banco)) {
        auto q = std::make_unique<data::TQuery>();
        q->SQL() << QStringLiteral("SELECT C.NOME, C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, A.CODIGO_BANCO,")
                 << QStringLiteral("  B.BANCO_CORRESPONDENTE AS CORRESPONDENTE, C.SEQ_CONTA_CORRESPONDENTE,")
                 << QStringLiteral("  CC.NUMERO_CONTA AS NRO_CORRESPONDENTE, AA.CODIGO_BANCO AS BANCO_CORRESPONDENTE,")
                 << QStringLiteral("  CC.NOME AS NOME_CORRESPONDENTE, C.CODIGO_EMPRESA, BA.NOME AS NOME_BANCO")
                 << QStringLiteral("  FROM VORNA_FIN.CONTA_CORRENTE C")
                 << QStringLiteral("  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA")
                 << QStringLiteral("  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO")
                 << QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
                                   "C.SEQ_CONTA_CORRESPONDENTE")
                 << QStringLiteral("  LEFT JOIN VORNA_FIN.AGENCIA AA ON AA.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA")
                 << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO BA ON BA.CODIGO_BANCO = AA.CODIGO_BANCO")
                 << QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = CAST(:CONTA AS numeric)")
                 << QStringLiteral("   AND A.CODIGO_BANCO = CAST(:BANCO AS numeric)");
        q->ParamByName(QStringLiteral("CONTA")).SetValue(f("SEQUENCIAL_CONTA_CORRENTE").Value());
        q->ParamByName(QStringLiteral("BANCO")).SetValue(f("CODIGO_BANCO").Value());
        q->Open();
        if (q->IsEmpty()) {
            PesquisarConta = true;
            limpa();
            Recusa(QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"), mtError);
        }
        if (LeConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt() == 1 &&
            f("CODIGO_EMPRESA_LOCAL").AsFloat() != q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()) {
            PesquisarConta = true;
            limpa();
            Recusa(QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"), mtError);
        }
        f("NOME_CONTA_CORRENTE").SetValue(q->FieldByName(QStringLiteral("NOME")).Value());
        const bool correspondente = q->FieldByName(QStringLiteral("CORRESPONDENTE")).AsInteger() == 1 &&
                                    q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).AsFloat() != 0;
        if (!correspondente) {
            f("SEQ_CONTA_CORRESPONDENTE").Clear();
            f("BANCO_CORRESPONDENTE").Clear();
        } else {
            // the title moves to the correspondent's account; the original stays as its correspondent
            const QVariant contaOriginal = f("SEQUENCIAL_CONTA_CORRENTE").Value(), bancoOriginal = f("CODIGO_BANCO").Value(),
                           numeroOriginal = f("NUMERO_CONTA").Value();
            f("NOME_BANCO_CORRESPONDENTE").SetValue(f("NOME_BANCO").Value());
            f("NOME_CONTA_CORRES").SetValue(q->FieldByName(QStringLiteral("NOME")).Value());
            f("SEQUENCIAL_CONTA_CORRENTE").SetValue(q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value());
            f("CODIGO_BANCO").SetValue(q->FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).Value());
            f("NUMERO_CONTA").SetValue(q->FieldByName(QStringLiteral("NRO_CORRESPONDENTE")).Value());
            f("NOME_CONTA_CORRENTE").SetValue(q->FieldByName(QStringLiteral("NOME_CORRESPONDENTE")).Value());
            f("NOME_BANCO").SetValue(q->FieldByName(QStringLiteral("NOME_BANCO")).Value());
            f("SEQ_CONTA_CORRESPONDENTE").SetValue(contaOriginal);
            f("BANCO_CORRESPONDENTE").SetValue(bancoOriginal);
            f("NUMERO_CONTA_CORRES").SetValue(numeroOriginal);
        }
    } else if (!TemValor(f("NUMERO_CONTA")) && new_conta != old_conta && TemValor(f("BANCO_CORRESPONDENTE"))) {
        const QVariant ativa = BuscaCampo(QStringLiteral("VORNA_FIN.CONTA_CORRENTE"), QStringLiteral("ATIVA"),
                                          QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), {}, f("SEQUENCIAL_CONTA_CORRENTE").Value());
        if (ativa.toString() == QLatin1String("S")) {
            PesquisarConta = true;
            f("SEQUENCIAL_CONTA_CORRENTE").Clear();
            Recusa(QStringLiteral("Número da conta inválido! Verifique!"), mtWarning);
        }
    }
    if (!TemValor(f("NUMERO_CONTA")))
        for (const char *c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE",
                              "NOME_CONTA_CORRES", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
                              "NUMERO_CONTA_CORRES"})
            f(c).Clear();
}

void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (basecomum::EmEdicao(t)) {
        if (RegistroAlterado(t)) Grava();
        if (!basecomum::EmEdicao(t)) t->Edit();
    }
    const bool encaminha = B_EnviarAprovacao->Caption() == QStringLiteral("Enviar Aprovação");
    const QString sit = t->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString().trimmed();
    if (TemValor(t->FieldByName(QStringLiteral("DATA_BAIXA"))))
        Recusa(QStringLiteral("Operação não permitida! O Título já foi baixado."), mtError);
    if (sit == QLatin1String("N"))
        Recusa(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo "
                              "processo de Aprovação para Reabrir e realizar novas alterações!."),
               mtError);
    const QString pergunta =
        sit == QLatin1String("A")
            ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
            : QStringLiteral("Deseja ") +
                  (encaminha ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição")) +
                  QStringLiteral(" o Título à Receber?");
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
    QString nova;
    try {
        nova = receber::MudaSituacaoAprovacao(t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt(), encaminha,
                                              !NO_Update);
    } catch (const data::EAbort &) {
        throw;
    } catch (const std::exception &e) {
        const auto *d = dynamic_cast<const data::Exception *>(&e);
        Recusa(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") +
                   (d ? d->Message() : QString::fromUtf8(e.what())),
               mtError);
    }
    if (!basecomum::EmEdicao(t)) t->Edit();
    for (const char *c : {"SITUACAO_APROVACAO", "SITUACAO_APROVA"})
        t->FieldByName(QString::fromLatin1(c)).SetAsString(nova);
    t->FieldByName(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")).SetAsString(receber::DescricaoSituacaoAprovacao(nova));
    t->FieldByName(QStringLiteral("USUARIO_APROVA")).Clear();
    t->FieldByName(QStringLiteral("DATA_APROVA")).Clear();
    RegraBotaoAprovacao();
    AplicaTravas();
}

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    if (!TemValor(t->FieldByName(QStringLiteral("VALOR")))) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, {mbOK});
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        data::Abort();
    }
    if (basecomum::EmEdicao(t)) Grava();
    const qint64 atual = t->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
    F_GerarParcelasContasReceber->Prepara();
    F_GerarParcelasContasReceber->ShowModal();
    const qint64 proxima = F_GerarParcelasContasReceber->v_new_sequencial ? F_GerarParcelasContasReceber->v_new_sequencial
                                                                          : atual;
    t->Close();
    t->ParamByName(QStringLiteral("EMPRESA")).SetValue(0);
    t->ParamByName(QStringLiteral("CHAVE")).SetValue(proxima);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    t->Open();
    t->Edit();
    gerou_parcela = true;
}

// ---------------------------------------------------------------- the approval desk's title

namespace {

// The title under approval in its record, read-only: the list reaches it by
// its key (only a title of a permitted company, and one the user may see).
bool ConsultaDaAprovacao(TComponent *Owner, qint64 chave) {
    const QVariant empresa = BuscaCampo(QStringLiteral("VORNA_FIN.TITULO_RECEBER"), QStringLiteral("CODIGO_EMPRESA"),
                                        QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {}, chave);
    if (!empresa.isValid() || empresa.isNull()) return false;
    auto *lista = CreateForm<TF_Titulo_Receber_Novo>(Owner);
    auto libera = qScopeGuard([&] { FreeAndNil(lista); });
    data::TQuery *q = lista->Q_Titulo_Receber;
    q->Close();
    q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q->ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    q->Open();
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("Título a receber não encontrado ou de empresa não permitida!"), mtInformation, {mbOK});
        return true;
    }
    lista->consulta = true;
    TF_Titulo_Receber_Novo_Detalhe *d = lista->F_Titulo_Receber_Novo_Detalhe;
    HabilitaControles(d, false);
    d->B_Sair->SetEnabled(true);
    d->Novo1->SetVisible(false);
    d->Grava1->SetVisible(false);
    d->B_Grava->SetEnabled(false);
    d->b_parcela->SetVisible(false);
    d->AdrockDBRadioGroup1->SetEnabled(false);
    lista->B_Altera->Click();
    return true;
}

const bool registrado = aprovacao::RegistraConsultaTituloReceber(ConsultaDaAprovacao);

} // namespace
