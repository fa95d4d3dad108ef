#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "payables/modality/ConfigBoleto.h"
#include "payables/modality/FormasBanco.h"
#include "payables/modality/RegrasLinha.h"
#include "payables/modality/RegrasModalidade.h"
#include "payables/titles/Consultas.h"
#include "payments/U_Banco.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "platform/serial/ComPort.h"

#include <QSet>

using namespace ui;
using data::Currency;
using namespace modalidade;

TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
extern TF_Banco *F_Banco;   // the bank register's instance (payments)

namespace {

// The stored columns of a line, in the table's order.
const QStringList &Colunas() {
    static const QStringList c = QStringLiteral(
        "ID_TITULO_PAGAR_MODALIDADE SEQUENCIAL_TITULO_PAGAR VALOR CODIGO_BANCO_MODALIDADE MODALIDADE_PAGAMENTO "
        "DESCRICAO_MODALIDADE TIPO_DOCUMENTO CAMPO_LIVRE FINALIDADE_DOC FINALIDADE_TED COMP_TIPO_SERVICO "
        "INDICATIVO_FORMA_PAGAMENTO CODIGO_COMPENSACAO HORA_CONSULTA_SALDO INSTRUCAO CARTEIRA CODIGO_EMPRESA_LOCAL "
        "CODIGO_BANCO CODIGO_INDICE NOSSO_NUMERO FATOR_VENCIMENTO VALOR_DOCUMENTO DIGITO_CODIGO_BARRA "
        "RAZAO_SOCIAL_FAVORECIDO TIPO_PESSOA_FAVORECIDO CNPJ_CPF_FAVORECIDO CODIGO_BANCO_FORNECEDOR "
        "CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR "
        "TIPO_CONTA CODIGO_FILIAL RAZAO_SOCIAL_PAGADOR TIPO_PESSOA_PAGADOR CNPJ_CPF_PAGADOR RAZAO_SOCIAL_SACADOR "
        "TIPO_PESSOA_SACADOR CNPJ_CPF_SACADOR CODIGO_BARRA_BOLETO LINHA_DIGITAVEL_BOLETO ID_TIPO_CODBAR MOEDA "
        "DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO CODIGO_RASTREAMENTO RECONHECIMENTO_DIVIDA "
        "CODIGO_MOTIVO_ALEGACAO TIPO_CONTRIBUINTE ID_CONTRIBUINTE NOME_CONTRIBUINTE CODIGO_RECEITA_TRIBUTO "
        "NUMERO_REFERENCIA_TRIBUTO CODIGO_DIVIDA_ATIVA INSCRICAO_ESTADUAL NUMERO_PARCELA_NOTIFICACAO EXERCICIO "
        "RENAVAM NOVO_RENAVAM UNIDADE_FEDERATIVA CODIGO_MUNICIPIO PLACA VALOR_RECEITA_BRUTA_ACUMULADA "
        "VALOR_HONORARIO VALOR_OUTRAS_ENTIDADES ID_PARAMETRO_PAGAMENTO_INSS PAGAMENTO_FGTS ID_FGTS "
        "NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL TIPO_CHAVE CHAVE_PIX PIX_QRCODE")
                                      .split(QLatin1Char(' '));
    return c;
}

// Columns the select derives from the supplier when the line leaves them empty.
const QMap<QString, QString> &Derivadas() {
    static const QMap<QString, QString> d = {
        {"CODIGO_BANCO_FORNECEDOR", "COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CCE.CODIGO_BANCO::text)"},
        {"CODIGO_AGENCIA_FORNECEDOR", "COALESCE(M.CODIGO_AGENCIA_FORNECEDOR, F.CODIGO_AGENCIA, CCE.AGENCIA)"},
        {"DIGITO_AGENCIA_FORNECEDOR", "COALESCE(M.DIGITO_AGENCIA_FORNECEDOR, F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA)"},
        {"CONTA_CORRENTE_FORNECEDOR", "COALESCE(M.CONTA_CORRENTE_FORNECEDOR, F.CONTA_CORRENTE_FORNECEDOR, CCE.CONTA)"},
        {"DIGITO_CONTA_FORNECEDOR", "COALESCE(M.DIGITO_CONTA_FORNECEDOR, F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA)"},
        {"TIPO_PESSOA_FAVORECIDO", "COALESCE(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA)"},
        {"TIPO_CHAVE", "COALESCE(M.TIPO_CHAVE, F.TIPO_CHAVE)"},
        {"CHAVE_PIX", "COALESCE(M.CHAVE_PIX, F.CHAVE_PIX)"}};
    return d;
}

QStringList SqlLinhas() {
    QStringList cols;
    for (const QString &c : Colunas())
        cols << (Derivadas().contains(c) ? Derivadas().value(c) + " AS " + c : "M." + c);
    QStringList s;
    s << QStringLiteral("SELECT /*PRG #4044*/ ") + cols.join(QStringLiteral(", ")) + QStringLiteral(",")
      << QStringLiteral("  BF.NOME AS BANCO_CREDITO, BM.NOME AS BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,")
      << QStringLiteral("  PI.CODIGO AS CODIGO_PARAMETRO_PAG_INSS, SUBSTR(PI.DESCRICAO, 1, 250) AS DESCRICAO_PARAMETRO_PAG_INSS,")
      << QStringLiteral("  COALESCE((SELECT SUM(M2.VALOR) FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M2 WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("     AND EXISTS (SELECT 1 FROM VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'O')), 0) AS VALOR_TOTAL_LIQUIDADO,")
      << QStringLiteral("  COALESCE((SELECT SUM(M2.VALOR) FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M2 WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("     AND EXISTS (SELECT 1 FROM VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R')), 0) AS VALOR_TOTAL_REJEITADO,")
      << QStringLiteral("  COALESCE((SELECT SUM(M2.VALOR) FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M2 WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR), 0) AS VALOR_TOTAL_LANCADO,")
      << QStringLiteral("  SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) AS LINHA_DIGITAVEL_BLOCO1, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) AS LINHA_DIGITAVEL_BLOCO2,")
      << QStringLiteral("  SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) AS LINHA_DIGITAVEL_BLOCO3, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) AS LINHA_DIGITAVEL_BLOCO4")
      << QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M")
      << QStringLiteral("  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("  JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR")
      << QStringLiteral("  LEFT JOIN LATERAL (SELECT C.* FROM VORNA_FIN.CONTA_CORRENTE_ENTIDADE C WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1")
      << QStringLiteral("              ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO BF ON BF.CODIGO_BANCO::text = COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CCE.CODIGO_BANCO::text)")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE")
      << QStringLiteral("  LEFT JOIN VORNA_RH.PARAMETRO_PAGAMENTO_INSS PI ON PI.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS")
      << QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral(" ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
    return s;
}

void LigaUpdate(data::TUpdateSQL *u) {
    QStringList params, sets;
    for (const QString &c : Colunas()) {
        params << ":" + c;
        if (c != QLatin1String("ID_TITULO_PAGAR_MODALIDADE")) sets << c + " = :" + c;
    }
    u->InsertSQL = {QStringLiteral("INSERT /*PRG #4044*/ INTO VORNA_FIN.TITULO_PAGAR_MODALIDADE (") +
                    Colunas().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    params.join(QStringLiteral(", ")) + QStringLiteral(")")};
    u->ModifySQL = {QStringLiteral("UPDATE /*PRG #4044*/ VORNA_FIN.TITULO_PAGAR_MODALIDADE SET ") +
                    sets.join(QStringLiteral(", ")) +
                    QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
    u->DeleteSQL = {QStringLiteral("DELETE /*PRG #4044*/ FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE"
                                   " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
}

bool Vazio(const QVariant &v) {
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

// A radio group on a line's column: its items' texts and the values they store.
TDBRadioGroup *GrupoDeDados(TComponent *dono, TWinControl *pai, data::TDataSource *ds, const char *nome, const char *campo,
                            const char *titulo, std::initializer_list<std::pair<const char *, const char *>> itens) {
    auto *g = Make<TDBRadioGroup>(dono, QString::fromLatin1(nome), pai);
    g->SetDataSource(ds);
    g->SetDataField(QString::fromLatin1(campo));
    g->SetCaption(QString::fromUtf8(titulo));
    QStringList i, v;
    for (const auto &[t, c] : itens) {
        i << QString::fromUtf8(t);
        v << QString::fromLatin1(c);
    }
    g->Items()->Assign(i);
    g->Values()->Assign(v);
    return g;
}

QVariantMap Registro(data::TDataSet *q) {
    QVariantMap m;
    if (!q || !q->Active()) return m;
    for (int i = 0; i < q->FieldCount(); ++i) m[q->Fields(i)->FieldName().toUpper()] = q->Fields(i)->Value();
    return m;
}

[[noreturn]] void Mostra(const modalidade::Recusa &r) {
    if (!r.titulo.isEmpty())
        Application->MessageBox(r.mensagem, r.titulo, MB_OK | MB_ICONINFORMATION);
    else
        MessageDlg(r.mensagem, r.tipo == TipoAviso::Erro ? mtError : r.tipo == TipoAviso::Informacao ? mtInformation
                                                                                                 : mtWarning,
                   {mbOK});
    data::Abort();
}

data::TQuery *TituloDaLista(TF_Titulo_Pagar_Detalhe *d) {
    return d && d->Lista ? d->Lista->Q_TituloPagar : (d ? d->MainTable : nullptr);
}

// The caption a clerk reads on a bank's tab.
QString TituloAba(Aba aba) {
    switch (aba) {
    case Aba::Brasil: return QStringLiteral("Banco do Brasil");
    case Aba::Santander: return QStringLiteral("Santander");
    case Aba::Banrisul: return QStringLiteral("Banrisul");
    case Aba::Bradesco: return QStringLiteral("Bradesco");
    case Aba::BradescoCNAB240: return QStringLiteral("Bradesco CNAB 240");
    case Aba::Itau: return QStringLiteral("Itaú");
    case Aba::Real: return QStringLiteral("Banco Real");
    case Aba::HSBC: return QStringLiteral("HSBC");
    case Aba::Unibanco: return QStringLiteral("Unibanco");
    case Aba::Safra: return QStringLiteral("Safra");
    case Aba::Sofisa: return QStringLiteral("Sofisa");
    case Aba::Citibank: return QStringLiteral("CitiBank");
    case Aba::Sicoob: return QStringLiteral("SICOOB");
    default: return NomeAba(aba).mid(3);
    }
}

// The caption of a sheet of forms of launch, by the family of forms it holds.
QString TituloFolha(const QString &nome) {
    static const QMap<QString, QString> fixos = {
        {QStringLiteral("TabSheet_cc"), QStringLiteral("Crédito em Conta")},
        {QStringLiteral("TabSheet_doc"), QStringLiteral("DOC / TED")},
        {QStringLiteral("TabSheet_terceiro"), QStringLiteral("Títulos de Outros Bancos")},
        {QStringLiteral("TabSheet_ChequeOp"), QStringLiteral("Cheque / Ordem de Pagamento")},
        {QStringLiteral("TabDDA"), QStringLiteral("Rastreamento de Títulos (DDA)")},
        {QStringLiteral("TabSheet1"), QStringLiteral("Créditos, DOC e Tributos")},
        {QStringLiteral("TabSheet2"), QStringLiteral("Títulos / Boletos")},
        {QStringLiteral("tabSofisaTT"), QStringLiteral("Títulos / Boletos")},
        {QStringLiteral("tabBanrisulTT"), QStringLiteral("Títulos / Boletos")}};
    if (fixos.contains(nome)) return fixos.value(nome);
    const QString n = nome.toLower();
    if (n.contains(QLatin1String("pix"))) return QStringLiteral("PIX");
    if (n.contains(QLatin1String("comcodigobarras"))) return QStringLiteral("Contas e Tributos com Código de Barras");
    if (n.contains(QLatin1String("ipva"))) return QStringLiteral("IPVA / Licenciamento / DPVAT");
    if (n.contains(QLatin1String("tributo"))) return QStringLiteral("Tributos sem Código de Barras");
    if (n.contains(QLatin1String("dupbancaria")) || n.endsWith(QLatin1String("titulo")))
        return QStringLiteral("Títulos / Boletos");
    return QStringLiteral("Crédito em Conta");
}

// The form-of-launch list of a tab.
QString NomeLista(Aba aba) {
    switch (aba) {
    case Aba::Brasil: return QStringLiteral("dbFormaLancamento");
    case Aba::Santander: return QStringLiteral("dbFormaLancamentoSantander");
    case Aba::Bradesco: return QStringLiteral("DBComboBox1");
    case Aba::BradescoCNAB240: return QStringLiteral("DBCBFormaLancamentoBradesco");
    case Aba::Itau: return QStringLiteral("dbFormaLancamentoItau");
    case Aba::Real: return QStringLiteral("dbFormaLancamentoReal");
    case Aba::HSBC: return QStringLiteral("DBComboBox2");
    case Aba::Unibanco: return QStringLiteral("dbFormaLancamentoUnb");
    case Aba::Citibank: return QStringLiteral("dbFormaLancamentoCtb");
    case Aba::Banrisul: return QStringLiteral("cmbBanrisulModalidade");
    case Aba::Safra: return QStringLiteral("cmbSafraModalidade");
    case Aba::Sofisa: return QStringLiteral("cmbSofisaModalidade");
    case Aba::Sicoob: return QStringLiteral("DBLkC_ModalidadeSicoob");
    default: return {};
    }
}

struct FolhasAba {
    Aba aba;
    const char *sufixo;
    const char *pageControl;
    QStringList folhas;
};

} // namespace

// ---------------------------------------------------------------- screen

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent *AOwner, TF_Titulo_Pagar_Detalhe *d)
    : TF_DetailGrid2(AOwner), Detalhe(d) {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    SetCaption(QStringLiteral("Modalidade de Pagamento"));
    SetBounds(0, 0, 900, 620);
    data::TDataSource *ds = d->DS_Titulo_Modalidade;
    auto lista = [&](data::TQuery *&q, data::TDataSource *&fonte, const char *nome, const QString &sql) {
        q = new data::TQuery();
        q->Name = QString::fromLatin1(nome);
        q->SetSQLText(sql);
        fonte = new data::TDataSource();
        fonte->SetDataSet(q);
    };
    lista(Q_ModalidadePagFor, DS_ModalidadePagFor, "Q_ModalidadePagFor",
          QStringLiteral("SELECT /*PRG #4044*/ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao"
                         " FROM VORNA_FIN.V_DESCRICAO_MODALIDADE_PAGTO WHERE codigo_banco = :codigo_banco ORDER BY descricao_modalidade"));
    lista(Q_FinalidadeDocPagto, DS_FinalidadeDocPagto, "Q_FinalidadeDocPagto",
          QStringLiteral("SELECT /*PRG #4044*/ finalidade_doc, descricao_finalidade_doc FROM VORNA_FIN.V_FINALIDADE_DOC_PAGTO"
                         " WHERE codigo_banco = :codigo_banco"));
    lista(Q_CompTipoServicoPagto, DS_CompTipoServicoPagto, "Q_CompTipoServicoPagto",
          QStringLiteral("SELECT /*PRG #4044*/ comp_tipo_servico, descricao_comp_tipo_servico FROM VORNA_FIN.V_COMP_TIPO_SERVICO_PAGTO"
                         " WHERE codigo_banco = :codigo_banco"));
    lista(Q_FinalidadeTedPagto, DS_FinalidadeTedPagto, "Q_FinalidadeTedPagto",
          QStringLiteral("SELECT /*PRG #4044*/ finalidade_ted, descricao_finalidade_ted FROM VORNA_FIN.V_FINALIDADE_TED_PAGTO"
                         " WHERE codigo_banco = :codigo_banco"));
    Q_Grid = new data::TQuery();
    Q_Grid->Name = QStringLiteral("Q_Grid");
    Q_Grid->CachedUpdates = true;
    Q_Grid->BeforeInsert = [](data::TDataSet *) { data::Abort(); };
    Q_Grid->BeforeScroll = [this](data::TDataSet *) { SetaValorCampoBoleto(false); };
    Q_Grid->AfterScroll = [this](data::TDataSet *) { SetaValorCampoBoleto(false); };
    DS_Grid = new data::TDataSource();
    DS_Grid->SetDataSet(Q_Grid);
    auto rotulo = [&](TWinControl *pai, const QString &nome, const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, nome, pai);
        l->SetCaption(texto);
        l->SetBounds(x, y, 200, 13);
        return l;
    };
    auto edit = [&](TWinControl *pai, const QString &nome, const char *campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, pai);
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetBounds(x, y, w, 21);
        return e;
    };
    Panel2 = Make<TPanel>(this, QStringLiteral("Panel2"), this);
    Panel2->SetBounds(0, 40, 900, 60);
    rotulo(Panel2, QStringLiteral("Label1"), QStringLiteral("Banco"), 8, 4);
    DBEdit2 = edit(Panel2, QStringLiteral("DBEdit2"), "CODIGO_BANCO_MODALIDADE", 8, 20, 60);
    SpeedButton6 = Make<TSpeedButton>(this, QStringLiteral("SpeedButton6"), Panel2);
    SpeedButton6->SetCaption(QStringLiteral("..."));
    SpeedButton6->SetHint(QStringLiteral("Pesquisa Banco"));
    SpeedButton6->SetBounds(70, 20, 23, 22);
    SpeedButton7 = Make<TSpeedButton>(this, QStringLiteral("SpeedButton7"), Panel2);
    SpeedButton7->SetCaption(QStringLiteral("Cadastrar Bancos"));
    SpeedButton7->SetBounds(96, 20, 110, 22);
    DBText2 = Make<TDBText>(this, QStringLiteral("DBText2"), Panel2);
    DBText2->SetDataSource(ds);
    DBText2->SetDataField(QStringLiteral("BANCO_MODALIDADE"));
    DBText2->SetBounds(212, 24, 260, 13);
    rotulo(Panel2, QStringLiteral("Label2"), QStringLiteral("Valor"), 480, 4);
    DBEdit1 = edit(Panel2, QStringLiteral("DBEdit1"), "VALOR", 480, 20, 110);
    B_AtualizaCadForn = Make<TSpeedButton>(this, QStringLiteral("B_AtualizaCadForn"), Panel_ToolBar);
    B_AtualizaCadForn->SetCaption(QStringLiteral("&Atualizar Fornecedor"));
    B_AtualizaCadForn->SetHint(QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_AtualizaCadForn->SetBounds(240, 2, 140, 30);
    B_Leitor = Make<TSpeedButton>(this, QStringLiteral("B_Leitor"), Panel_ToolBar);
    B_Leitor->SetCaption(QStringLiteral("Leitor"));
    B_Leitor->SetBounds(384, 2, 70, 30);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 104, 900, 510);

    const QVector<FolhasAba> folhas = {
        {Aba::Brasil, "BB", "pgFormaLancBB", {"TabCreditoCCBB", "TabDupBancariaBB", "TabTributoBB"}},
        {Aba::Santander, "Santander", "pgFormaLancSantander",
         {"TabCreditoCCSantander", "TabDupBancariaSantander", "TabTributoSantander", "TabIpvaSantander",
          "TabContasTributosComCodigoBarrasSantander"}},
        {Aba::Bradesco, "", "PageControl2", {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"}},
        {Aba::BradescoCNAB240, "Bradesco", "pgFormaLancBradesco",
         {"TabCreditoCCBradesco", "TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco",
          "TabContasTributosComCodigoBarras", "TabPix"}},
        {Aba::Itau, "Itau", "pgFormaLancItau", {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"}},
        {Aba::Real, "Real", "pgFormaLancReal", {"TabCreditoCCReal", "TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"}},
        {Aba::HSBC, "", "PageControl3", {"TabSheet1", "TabSheet2"}},
        {Aba::Unibanco, "Unb", "pgFormaLancUnb", {"TabCreditoCCUnb", "TabDupBancariaUnb", "TabTributoUnb"}},
        {Aba::Safra, "", "pgcSafraTipoDocumentos", {"tabSafraContaCorrente", "tabSafraTitulo"}},
        {Aba::Sofisa, "", "pgcSofisaTipoDocumentos",
         {"tabSofisaContaCorrente", "tabSofisaTT", "tabSofisaContasTributosComCodigoBarras", "tabSofisaTributo", "tabSofisaPIX"}},
        {Aba::Banrisul, "", "pgcBanrisulTipoDocumentos",
         {"tabBanrisulContaCorrente", "tabBanrisulTT", "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo"}},
        {Aba::Citibank, "Ctb", "pgFormaLancCtb", {"TabCreditoCCCtb", "TabDupBancariaCtb"}},
        {Aba::Sicoob, "", "PgCSicoob",
         {"TbSCreditoCCSicoob", "TbSDupBancariaSicoob", "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob"}},
    };
    static const QMap<QString, const char *> camposTributo = {
        {"exercicio", "EXERCICIO"},       {"parcela", "NUMERO_PARCELA_NOTIFICACAO"},
        {"receita", "VALOR_RECEITA_BRUTA_ACUMULADA"}, {"outras", "VALOR_OUTRAS_ENTIDADES"},
        {"ie", "INSCRICAO_ESTADUAL"},     {"divida", "CODIGO_DIVIDA_ATIVA"},
        {"honorario", "VALOR_HONORARIO"}, {"codpag", "CODIGO_PARAMETRO_PAG_INSS"},
        {"referencia", "NUMERO_REFERENCIA_TRIBUTO"}, {"tiposervico", "FINALIDADE_DOC"}, {"fgts", "ID_FGTS"}};
    // the captions of the tribute and vehicle-tax fields, as the record names them
    static const QMap<QString, QString> rotulosTributo = {
        {QStringLiteral("EXERCICIO"), QStringLiteral("Exercício")},
        {QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("Número da Parcela / Notificação")},
        {QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"), QStringLiteral("Valor Receita Bruta Acumulada")},
        {QStringLiteral("VALOR_OUTRAS_ENTIDADES"), QStringLiteral("Valor Outras Entidades")},
        {QStringLiteral("INSCRICAO_ESTADUAL"), QStringLiteral("Inscrição Estadual / Cód. Município / N° Declaração")},
        {QStringLiteral("CODIGO_DIVIDA_ATIVA"), QStringLiteral("Código Dívida Ativa / N° Etiqueta")},
        {QStringLiteral("VALOR_HONORARIO"), QStringLiteral("Valor Honorário")},
        {QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), QStringLiteral("Código Pagamento INSS")},
        {QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"), QStringLiteral("Nº Referência (Tributo)")},
        {QStringLiteral("FINALIDADE_DOC"), QStringLiteral("Tipo do Serviço / Tipo do Pagamento")},
        {QStringLiteral("ID_FGTS"), QStringLiteral("Identificação do FGTS")},
        {QStringLiteral("RENAVAM"), QStringLiteral("Renavam")},
        {QStringLiteral("NOVO_RENAVAM"), QStringLiteral("Novo Renavam")},
        {QStringLiteral("UNIDADE_FEDERATIVA"), QStringLiteral("Unidade Federativa")},
        {QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("Código Município")},
        {QStringLiteral("PLACA"), QStringLiteral("Placa")}};
    for (const FolhasAba &f : folhas) {
        auto *aba = Make<TTabSheet>(this, NomeAba(f.aba), PageControl1);
        aba->SetCaption(TituloAba(f.aba));
        const QString nomeLista = NomeLista(f.aba);
        rotulo(aba, "lblForma" + NomeAba(f.aba), QStringLiteral("Forma de Lançamento"), 8, 4);
        if (!ListaFormaLancamento(f.aba).isEmpty()) {
            auto *cb = Make<TDBComboBox>(this, nomeLista, aba);
            cb->SetDataSource(ds);
            cb->SetDataField(QStringLiteral("DESCRICAO_MODALIDADE"));
            cb->SetStyle(csDropDownList);
            QStringList itens;
            for (const ItemForma &i : ListaFormaLancamento(f.aba)) itens << i.texto;
            cb->Items()->Assign(itens);
            cb->SetBounds(8, 20, 420, 21);
            const Aba a = f.aba;
            cb->OnChange = [this, a](TObject *) { FormaLancamentoChange(a); };
        } else {
            // the bank's own list of forms, read from the database
            auto *cb = Make<TDBLookupComboBox>(this, nomeLista, aba);
            cb->SetDataSource(ds);
            cb->SetDataField(QStringLiteral("MODALIDADE_PAGAMENTO"));
            cb->SetListSource(DS_ModalidadePagFor);
            cb->KeyField = QStringLiteral("MODALIDADE_PAGAMENTO");
            cb->ListField = QStringLiteral("DESCRICAO_MODALIDADE");
            cb->SetBounds(8, 20, 420, 21);
            const Aba a = f.aba;
            cb->OnChange = [this, a](TObject *) { ListaBancoChange(a); };
        }
        const QString suf = QString::fromLatin1(f.sufixo);
        if (!suf.isEmpty()) {
            auto *pf = Make<TPanel>(this, "pnlFavorecido" + suf, aba);
            pf->SetBounds(440, 0, 440, 86);
            rotulo(pf, "lblFavorecido" + suf, QStringLiteral("Favorecido"), 4, 2);
            edit(pf, "edtFavorecido" + suf, "RAZAO_SOCIAL_FAVORECIDO", 4, 18, 260);
            rotulo(pf, "lblCnpjCpf" + suf, QStringLiteral("CNPJ/CPF"), 270, 2);
            edit(pf, "edtCnpjCpf" + suf, "CNPJ_CPF_FAVORECIDO", 270, 18, 150);
            // the payee's kind: the document is checked as a CNPJ or a CPF by it
            auto *pessoa = GrupoDeDados(this, pf, ds, ("rgTipoPessoa" + suf).toLatin1().constData(),
                                        "TIPO_PESSOA_FAVORECIDO", "Pessoa", {{"Física", "F"}, {"Jurídica", "J"}});
            pessoa->SetColumns(2);
            pessoa->SetBounds(4, 42, 260, 42);
            auto *pd = Make<TPanel>(this, "pnlDadosFavorecido" + suf, aba);
            pd->SetBounds(440, 88, 440, 48);
            rotulo(pd, "lblBancoForn" + suf, QStringLiteral("Banco do Fornecedor"), 4, 2);
            edit(pd, suf == QLatin1String("BB") ? QStringLiteral("dbeCodBancoForn") : "dbeCodBancoForn" + suf,
                 "CODIGO_BANCO_FORNECEDOR", 4, 18, 50);
            // the bank's lookup button sits between the bank and the agency
            edit(pd, "dbAgForn" + suf, "CODIGO_AGENCIA_FORNECEDOR", 84, 18, 60);
            edit(pd, "dbDigAgForn" + suf, "DIGITO_AGENCIA_FORNECEDOR", 148, 18, 24);
            edit(pd, "dbCcForn" + suf, "CONTA_CORRENTE_FORNECEDOR", 176, 18, 110);
            edit(pd, "dbDigCcForn" + suf, "DIGITO_CONTA_FORNECEDOR", 290, 18, 24);
        } else if (f.aba == Aba::Bradesco || f.aba == Aba::HSBC) {
            rotulo(aba, "lblFavorecido" + NomeAba(f.aba), QStringLiteral("Favorecido"), 440, 4);
            auto *nome = edit(aba, f.aba == Aba::Bradesco ? QStringLiteral("DBEdit32") : QStringLiteral("DBEdit4"),
                              "RAZAO_SOCIAL_FAVORECIDO", 440, 20, 200);
            nome->OnExit = [this](TObject *) { FavorecidoExit(); };
            if (f.aba == Aba::HSBC) {
                // the payee's document; a purpose follows it
                auto *doc = edit(aba, QStringLiteral("DBEdit5"), "CNPJ_CPF_FAVORECIDO", 644, 20, 120);
                doc->OnExit = [this](TObject *) {
                    if (MainTable && EstadoLinha() != Estado::Navegacao &&
                        Vazio(MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC")).Value()))
                        MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC")).SetValue(20);
                };
            }
            auto *bancoForn = edit(aba, f.aba == Aba::Bradesco ? QStringLiteral("DBEdit19") : QStringLiteral("DBEdit6"),
                                   "CODIGO_BANCO_FORNECEDOR", 770, 20, 50);
            // the payee bank's name; a lookup error leaves it as it was
            bancoForn->OnExit = [this](TObject *) {
                if (!MainTable || EstadoLinha() == Estado::Navegacao) return;
                const QVariant banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
                if (Vazio(banco) || banco.toString().trimmed() == QLatin1String("0")) return;
                try {
                    const QString n = NomeBanco(banco);
                    MainTable->FieldByName(QStringLiteral("BANCO_CREDITO")).SetValue(n.isEmpty() ? QVariant() : QVariant(n));
                } catch (const data::EAbort &) {
                    throw;
                } catch (...) {
                }
            };
        }
        if (f.folhas.isEmpty()) continue;
        auto *pc = Make<TPageControl>(this, QString::fromLatin1(f.pageControl), aba);
        pc->SetBounds(0, 140, 890, 336);
        for (const QString &nomeFolha : f.folhas) {
            auto *s = Make<TTabSheet>(this, nomeFolha, pc);
            s->SetCaption(TituloFolha(nomeFolha));
            if (nomeFolha.startsWith(QLatin1String("TabCreditoCC")) && !suf.isEmpty())
                ConstroiFolhaCredito(s, suf);
            if (nomeFolha.startsWith(QLatin1String("TabTributo")) && !suf.isEmpty()) {
                int y = 4;
                for (auto it = camposTributo.begin(); it != camposTributo.end(); ++it) {
                    QString nomePainel;
                    if (it.key() == QLatin1String("exercicio"))
                        nomePainel = suf == QLatin1String("Real") ? QStringLiteral("pnlDataExercicio") : "pnlDataExercicio" + suf;
                    else
                        nomePainel = QStringLiteral("pnl_") + it.key() + suf;
                    auto *p = Make<TPanel>(this, nomePainel, s);
                    p->SetBounds(4, y, 520, 26);
                    rotulo(p, it.key() == QLatin1String("exercicio")
                                  ? (suf == QLatin1String("Real") ? QStringLiteral("lblExercicio") : "lblExercicio" + suf)
                                  : "lbl_" + it.key() + suf,
                           rotulosTributo.value(QString::fromLatin1(it.value())), 4, 6)
                        ->SetWidth(306);
                    edit(p, "edt_" + it.key() + suf, it.value(), 314, 2, 200);
                    y += 28;
                }
            } else if (nomeFolha.startsWith(QLatin1String("TabIpva")) && !suf.isEmpty()) {
                // the vehicle's registry, its state and town and its plate
                int y = 4;
                QList<QPair<QString, const char *>> campos = {{QStringLiteral("renavam"), "RENAVAM"},
                                                              {QStringLiteral("novorenavam"), "NOVO_RENAVAM"},
                                                              {QStringLiteral("uf"), "UNIDADE_FEDERATIVA"},
                                                              {QStringLiteral("municipio"), "CODIGO_MUNICIPIO"},
                                                              {QStringLiteral("placa"), "PLACA"}};
                if (suf == QLatin1String("Real")) campos << qMakePair(QStringLiteral("parcela"), "NUMERO_PARCELA_NOTIFICACAO");
                for (const auto &[chave, campo] : campos) {
                    auto *p = Make<TPanel>(this,
                                           chave == QLatin1String("parcela") ? QStringLiteral("pnlParcelaIpvaReal")
                                                                              : "pnlIpva_" + chave + suf,
                                           s);
                    p->SetBounds(4, y, 420, 26);
                    rotulo(p, "lblIpva_" + chave + suf, rotulosTributo.value(QString::fromLatin1(campo)), 4, 6);
                    edit(p, "edtIpva_" + chave + suf, campo, 210, 2, 200);
                    y += 28;
                }
            } else if (nomeFolha == QLatin1String("TabPix") || nomeFolha == QLatin1String("tbPIX")) {
                const bool itau = nomeFolha == QLatin1String("tbPIX");
                auto *g = Make<TDBRadioGroup>(this, itau ? QStringLiteral("cxTipoChave") : QStringLiteral("cxDBRG_tipo_chave_pix"), s);
                g->SetDataSource(ds);
                g->SetDataField(QStringLiteral("TIPO_CHAVE"));
                g->SetCaption(QStringLiteral("Tipo de Chave"));
                g->Items()->Assign(QStringList{QStringLiteral("Telefone"), QStringLiteral("E-mail"), QStringLiteral("CPF/CNPJ"),
                                               QStringLiteral("Chave Aleatória")});
                g->Values()->Assign(QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")});
                g->SetBounds(4, 4, 420, 44);
                auto *chave = Make<TDBMemo>(this, itau ? QStringLiteral("memoChave") : QStringLiteral("DBM_chave_pix"), s);
                chave->SetDataSource(ds);
                chave->SetDataField(QStringLiteral("CHAVE_PIX"));
                chave->SetBounds(4, 70, 420, 40);
                chave->OnExit = [this](TObject *o) { ChavePixExit(o); };
                g->OnClick = [chave](TObject *o) {
                    chave->SetMaxLength(TamanhoMaximoChave(static_cast<TDBRadioGroup *>(o)->Value()));
                };
                auto *qr = Make<TDBMemo>(this, itau ? QStringLiteral("memoQRCode") : QStringLiteral("DBM_pix_qrcode"), s);
                qr->SetDataSource(ds);
                qr->SetDataField(QStringLiteral("PIX_QRCODE"));
                qr->SetBounds(4, 120, 420, 80);
                auto *tp = Make<TDBRadioGroup>(this, itau ? QStringLiteral("cxDBRG_itau_pix") : QStringLiteral("cxDBRG_tipo_do_pagamento"), s);
                tp->SetDataSource(ds);
                tp->SetDataField(QStringLiteral("FINALIDADE_DOC"));
                tp->SetCaption(QStringLiteral("Tipo do Serviço / Tipo do Pagamento"));
                if (itau) {
                    tp->Items()->Assign(QStringList{QStringLiteral("Pagamento de Salários"), QStringLiteral("Dividendos"), QStringLiteral("Fornecedores")});
                    tp->Values()->Assign(QStringList{QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("20")});
                } else {
                    tp->Items()->Assign(QStringList{QStringLiteral("Crédito em Conta"), QStringLiteral("Pagamento de Aluguel"), QStringLiteral("Pagamento de Duplicatas")});
                    tp->Values()->Assign(QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
                }
                tp->SetBounds(430, 4, 420, 60);
            }
        }
    }
    ConstroiFolhasBoleto();
    ConstroiFolhasFixas();
    ConstroiBancosDados();
    LigaPesquisas();
    if (auto *p = Find<TPanel>(QStringLiteral("pnlFavorecidoItau"))) {
        auto *pag = Make<TPanel>(this, QStringLiteral("pnlPagadorItau"), p->Parent());
        pag->SetBounds(440, 137, 440, 2);
    }
    auto *obs = Make<TPanel>(this, QStringLiteral("pnlObservacao"), Find<TTabSheet>(QStringLiteral("TabSantander")));
    obs->SetBounds(8, 50, 420, 40);

    FirstTabField = DBEdit2;
    DBEdit2->OnExit = [this](TObject *s) { DBEdit2Exit(s); };
    SpeedButton6->OnClick = [this](TObject *s) { SpeedButton6Click(s); };
    B_AtualizaCadForn->OnClick = [this](TObject *s) { B_AtualizaCadFornClick(s); };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    OnCommit = [this](bool) { GravaCarteira(); };

    ComPortLeitor = new serial::TComPort(this);
    // the port as designed, for what a settings row leaves unchanged
    ComPortLeitor->Port = QStringLiteral("COM2");
    ComPortLeitor->BaudRate = serial::br9600;
    ComPortLeitor->DataBits = serial::dbEight;
    ComPortLeitor->StopBits = serial::sbOneStopBit;
    ComPortLeitor->Parity = serial::prNone;
    ComPortLeitor->FlowControl = serial::fcCustom;
    ComPortLeitor->OutCTSFlow = true;
    ComPortLeitor->RTSHandshake = true;
    ComPortLeitor->DTREnabled = false;
    ComDataPacketLeitor = new serial::TComDataPacket(this);
    ComDataPacketLeitor->SetComPort(ComPortLeitor);
    for (serial::TComLed *led : lampadas_) led->SetComPort(ComPortLeitor);
    ComDataPacketLeitor->OnPacket = [this](TObject *, const QString &Str) { ComDataPacketLeitorPacket(Str); };
    B_Leitor->SetCaption(QStringLiteral("&Leitor"));
    B_Leitor->SetHint(QStringLiteral("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
    B_Leitor->OnClick = [this](TObject *) { B_LeitorClick(); };
    LigaCodigosPagamento();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConstroiFolhaCredito(TTabSheet *folha, const QString &sufixo) {
    data::TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
    auto *conta = Make<TPanel>(this, "pnlTipoConta" + sufixo, folha);
    conta->SetBounds(4, 4, 420, 48);
    TDBRadioGroup *g = GrupoDeDados(this, conta, ds, ("rgTipoConta" + sufixo).toLatin1().constData(), "TIPO_CONTA",
                                    "Tipo da Conta", {{"Conta Corrente", "1"}, {"Conta Poupança", "2"}});
    g->SetBounds(0, 0, 420, 46);
    g->SetColumns(2);
    if (sufixo == QLatin1String("Santander")) {
        auto *camara = Make<TPanel>(this, QStringLiteral("pnlCamaraCompensacaoSantander"), folha);
        camara->SetBounds(4, 56, 560, 48);
        g = GrupoDeDados(this, camara, ds, "rgCamaraCompensacaoSantander", "CODIGO_COMPENSACAO", "Câmara de Compensação",
                         {{"TED CIP", "018"}, {"TED STR", "810"}, {"DOC", "700"}, {"TED CIP ou STR", "888"}});
        g->SetBounds(0, 0, 560, 46);
        g->SetColumns(4);
        g->SetTabStop(false);
    } else if (sufixo == QLatin1String("Bradesco")) {
        // the purposes of a DOC/TED credit (the interbank table); the column is a number
        g = GrupoDeDados(this, folha, ds, "rgTipoServicoBradesco", "FINALIDADE_DOC", "Finalidade",
                         {{"Crédito em Conta Corrente", "1"},
                          {"Pagamento de Aluguel / Condomínio", "2"},
                          {"Pagamento de Duplicatas / Títulos", "3"},
                          {"Pagamento de Dividendos", "4"},
                          {"Pagamento de Mensalidades Escolares", "5"},
                          {"Pagamento de Salários", "6"},
                          {"Pagamento a Fornecedores / Honorários", "7"},
                          {"Operações de Câmbio / Fundos / Bolsa", "8"},
                          {"Repasse de Arrecadação / Pagamento de Tributos", "9"}});
        g->SetBounds(4, 56, 700, 112);
        g->SetColumns(2);
    } else if (sufixo == QLatin1String("Itau")) {
        g = GrupoDeDados(this, folha, ds, "rgTipoServicoItau", "FINALIDADE_DOC", "Tipo de Pagamento",
                         {{"Dividendos", "10"}, {"Debêntures", "15"}, {"Fornecedores", "20"}, {"Tributos", "22"},
                          {"Salários", "30"}, {"Fundos de Investimento", "40"}, {"Sinistros", "50"},
                          {"Honorários", "60"}, {"Representantes", "80"}});
        g->SetBounds(4, 56, 620, 112);
        g->SetColumns(3);
    }
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
    for (data::TDataSource *f : {DS_ModalidadePagFor, DS_FinalidadeDocPagto, DS_CompTipoServicoPagto, DS_FinalidadeTedPagto, DS_Grid})
        delete f;
    for (data::TQuery *q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto, Q_Grid}) delete q;
    if (F_Titulo_Pagar_Detalhe_Modalidade == this) F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    SQL_TipoDocUnb = SqlTipoDocUnb();
    SQL_FilialCitiBank = SqlFilialCitiBank();
    SQL_Boleto = QStringLiteral("SELECT '/*DESCRICAO_CAMPO*/' AS DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' AS VALOR_CAMPO,"
                                " '/*NOME_CAMPO*/' AS NOME_CAMPO FROM DUAL");
}

Estado TF_Titulo_Pagar_Detalhe_Modalidade::EstadoLinha() const {
    if (!MainTable || !MainTable->Active()) return Estado::Navegacao;
    switch (MainTable->State()) {
    case data::TDataSetState::dsInsert: return Estado::Insercao;
    case data::TDataSetState::dsEdit: return Estado::Edicao;
    default: return Estado::Navegacao;
    }
}

EntradaForma TF_Titulo_Pagar_Detalhe_Modalidade::Entrada() const {
    EntradaForma e;
    e.linha = Registro(MainTable);
    e.banco = e.linha.value(QStringLiteral("CODIGO_BANCO_MODALIDADE")).toLongLong();
    e.leiautePagfor = leiaute_pagfor;
    e.estado = EstadoLinha();
    e.titulo = Registro(TituloDaLista(Detalhe));
    const Aba aba = AbaDoBanco(e.banco, leiaute_pagfor);
    if (auto *cb = Find<TDBComboBox>(NomeLista(aba))) e.textoLista = cb->Text();
    // the controls as they stand
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent *c = Components(i);
        if (auto *t = dynamic_cast<TTabSheet *>(c)) e.visivelAntes["aba:" + t->Name()] = t->TabVisible();
        else if (auto *p = dynamic_cast<TPanel *>(c)) e.visivelAntes[p->Name()] = p->Visible();
    }
    e.modalidadeAnterior = V_ModalidadePagamento;
    const QVariant fornecedor = e.titulo.value(QStringLiteral("CODIGO_FORNECEDOR"));
    if (!Vazio(fornecedor)) {
        auto q = titulos::Consulta({QStringLiteral("SELECT /*PRG #4044*/ CHAVE_PIX, TIPO_CHAVE FROM VORNA_MAT.FORNECEDOR"),
                                    QStringLiteral(" WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")});
        q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor);
        q->Open();
        if (!q->IsEmpty()) {
            e.contexto.chavePixFornecedor = q->FieldByName(QStringLiteral("CHAVE_PIX")).Value();
            e.contexto.tipoChaveFornecedor = q->FieldByName(QStringLiteral("TIPO_CHAVE")).Value();
        }
    }
    e.contexto.observacaoPagfor = e.titulo.value(QStringLiteral("OBSERVACAO_PAGFOR")).toString();
    e.contexto.bancoPadraoFornecedor = BancoPadraoFornecedor();
    e.contexto.nomeBancoPadrao = NomeBanco(e.contexto.bancoPadraoFornecedor);
    const QVariant local = e.titulo.value(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    if (!Vazio(local)) {
        auto q = titulos::Consulta({QStringLiteral("SELECT /*PRG #4044*/ CNPJ AS CGC, RAZAO_SOCIAL, 'J' AS TIPO_PESSOA FROM VORNA_FIS.EMPRESA"),
                                    QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(local);
        q->Open();
        if (!q->IsEmpty()) e.empresaLocal = Registro(q.get());
    }
    return e;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Aplica(const Arranjo &a) {
    for (auto it = a.visivel.begin(); it != a.visivel.end(); ++it) {
        if (it.key().startsWith(QLatin1String("aba:"))) {
            if (auto *t = Find<TTabSheet>(it.key().mid(4))) t->SetTabVisible(it.value());
        } else if (auto *c = Find<TControl>(it.key())) {
            c->SetVisible(it.value());
        }
    }
    for (auto it = a.habilitado.begin(); it != a.habilitado.end(); ++it)
        if (!it.key().contains(QLatin1Char(':')))
            if (auto *c = Find<TControl>(it.key())) c->SetEnabled(it.value());
    for (auto it = a.texto.begin(); it != a.texto.end(); ++it) {
        if (auto *ed = Find<TEdit>(it.key())) ed->SetText(it.value());
        else if (auto *c = Find<TControl>(it.key())) c->SetCaption(it.value());
    }
    for (auto it = a.folhaAtiva.begin(); it != a.folhaAtiva.end(); ++it)
        if (auto *pc = Find<TPageControl>(it.key()))
            if (auto *t = Find<TTabSheet>(it.value())) pc->SetActivePage(t);
    for (auto it = a.maxLength.begin(); it != a.maxLength.end(); ++it) {
        if (auto *e = Find<TDBEdit>(it.key())) e->SetMaxLength(it.value());
        else if (auto *m = Find<TDBMemo>(it.key())) m->SetMaxLength(it.value());
    }
    for (auto it = a.itemIndex.begin(); it != a.itemIndex.end(); ++it)
        if (auto *g = Find<TDBRadioGroup>(it.key())) {
            g->SetItemIndex(it.value());
            // a data-aware group writes the chosen item's value
            if (EstadoLinha() != Estado::Navegacao && it.value() < g->Values()->Count())
                if (data::TField *f = MainTable->FindField(g->DataField()))
                    f->SetAsString(g->Values()->Strings(it.value()));
        }
    if (EstadoLinha() != Estado::Navegacao)
        for (auto it = a.valores.begin(); it != a.valores.end(); ++it)
            if (data::TField *f = MainTable->FindField(it.key())) f->SetValue(it.value());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraFormaLancamento() {
    if (!MainTable || !MainTable->Active()) return;
    const Arranjo a = modalidade::MostraFormaLancamento(Entrada());
    Aplica(a);
    V_ModalidadePagamento = a.modalidadeAnterior;
    for (const QString &acao : a.acoes) Executa(acao);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB() {
    if (!MainTable || !MainTable->Active()) return;
    const EntradaForma e = Entrada();
    if (e.banco != 1) return;
    Arranjo a;
    a.valores = modalidade::AplicaFormaLancamentoBB(e, e.linha.value(QStringLiteral("MODALIDADE_PAGAMENTO")).toString());
    Aplica(a);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const bool aberto = MainTable && MainTable->Active();
    const Aba atual = aberto ? AbaDoBanco(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsLargeInt(),
                                          leiaute_pagfor)
                             : Aba::Nenhuma;
    for (Aba a : TodasAsAbas())
        if (auto *t = Find<TTabSheet>(NomeAba(a))) {
            t->SetTabVisible(aberto && a == atual);
            if (aberto && a == atual) PageControl1->SetActivePage(t);
        }
    V_ModalidadePagamento.clear();
    if (atual == Aba::Banrisul || atual == Aba::Safra || atual == Aba::Sofisa || atual == Aba::Sicoob) AbreListasBanco();
    MostraFormaLancamento();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLancamentoChange(Aba aba) {
    if (!MainTable || EstadoLinha() == Estado::Navegacao) return;
    auto *cb = Find<TDBComboBox>(NomeLista(aba));
    if (!cb) return;
    const int posicao = cb->ItemIndex();
    const QString codigo = CodigoDoItem(aba, posicao);
    if (!codigo.isEmpty()) MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(codigo);
    const EntradaForma e = Entrada();
    if (aba == Aba::Bradesco) {
        Aplica(ArranjaBradescoPagfor(e, codigo, true));
    } else if (aba == Aba::HSBC) {
        Aplica(ArranjaHSBC(e, codigo, true));
    } else if (aba == Aba::Brasil) {
        AplicaFormaLancamentoBB();
    } else {
        const Escolha r = EscolheFormaLancamento(aba, posicao, e, e.contexto);
        Arranjo a;
        a.valores = r.valores;
        a.visivel = r.visivel;
        for (const QString &fa : r.folhaAtiva) a.folhaAtiva[fa.section('=', 0, 0)] = fa.section('=', 1);
        Aplica(a);
        for (const AvisoEscolha &aviso : r.avisos) {
            if (aviso.titulo.isEmpty()) MessageDlg(aviso.mensagem, mtWarning, {mbOK});
            else Application->MessageBox(aviso.mensagem, aviso.titulo, MB_OK | MB_ICONINFORMATION);
        }
    }
    MostraFormaLancamento();
}

// The lookup list of a data-driven bank wrote the code; its text follows.
void TF_Titulo_Pagar_Detalhe_Modalidade::ListaBancoChange(Aba aba) {
    if (!MainTable || !MainTable->Active()) return;
    if (EstadoLinha() != Estado::Navegacao)
        if (auto *cb = Find<TDBLookupComboBox>(NomeLista(aba)))
            MainTable->FieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).SetAsString(cb->DisplayText());
    MostraFormaLancamento();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco() {
    const QVariant banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).Value();
    for (data::TQuery *q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco")).SetValue(banco);
        q->Open();
    }
}

// ---------------------------------------------------------------- bank lookups

// The payee bank a line falls back on: the one stored with it, else the
// supplier's, else the bank of the supplier entity's first active account.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::BancoPadraoFornecedor() const {
    if (!MainTable || !MainTable->Active()) return {};
    auto q = titulos::Consulta(
        {QStringLiteral("SELECT /*PRG #4044*/ COALESCE("),
         QStringLiteral("  (SELECT M.CODIGO_BANCO_FORNECEDOR FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M"),
         QStringLiteral("    WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),"),
         QStringLiteral("  (SELECT F.CODIGO_BANCO FROM VORNA_FIN.TITULO_PAGAR T JOIN VORNA_MAT.FORNECEDOR F"),
         QStringLiteral("      ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo),"),
         QStringLiteral("  (SELECT C.CODIGO_BANCO::text FROM VORNA_FIN.TITULO_PAGAR T JOIN VORNA_MAT.FORNECEDOR F"),
         QStringLiteral("      ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR JOIN VORNA_FIN.CONTA_CORRENTE_ENTIDADE C"),
         QStringLiteral("      ON C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1 WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo"),
         QStringLiteral("    ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1)) AS CODIGO_BANCO FROM DUAL")});
    q->ParamByName(QStringLiteral("titulo_modalidade")).SetValue(MainTable->FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).Value());
    q->ParamByName(QStringLiteral("titulo")).SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q->Open();
    return q->Fields(0)->Value();
}

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBanco(bool soRemessa) {
    if (!F_PesquisaGlobal) return {};
    F_PesquisaGlobal->Query->SetSQLText(
        soRemessa ? QStringLiteral("SELECT /*PRG #4044*/ NOME AS \"Nome\", CODIGO_BANCO AS \"Código\" FROM VORNA_FIN.BANCO"
                                   " WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND NOME LIKE :WordSearch ORDER BY NOME")
                  : QStringLiteral("SELECT /*PRG #4044*/ NOME AS \"Nome\", CODIGO_BANCO AS \"Código\" FROM VORNA_FIN.BANCO"
                                   " WHERE NOME LIKE :WordSearch ORDER BY NOME"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::NomeBanco(const QVariant &banco) const {
    if (Vazio(banco)) return {};
    return BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, banco)
        .toString();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoConta(const QString &edit, VarianteBanco variante) {
    if (!MainTable || !MainTable->Active()) return;
    data::TField &banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    data::TField *nome = MainTable->FindField(QStringLiteral("BANCO_CREDITO"));
    const bool edita = EstadoLinha() != Estado::Navegacao;
    auto *e = Find<TDBEdit>(edit);
    if (variante == VarianteBanco::Estrita) {
        if (e && e->Text().trimmed().isEmpty()) return;
        const QString n = NomeBanco(banco.Value());
        if (n.isEmpty()) {
            MessageDlg(QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), mtError, {mbOK});
            if (nome && edita) nome->Clear();
            data::Abort();
        }
        if (nome && edita) nome->SetAsString(n);
        return;
    }
    if (Vazio(banco.Value())) {
        if (variante != VarianteBanco::Brasil && nome && edita) nome->Clear();
        return;
    }
    const QString n = NomeBanco(banco.Value());
    if (nome && edita) nome->SetValue(n.isEmpty() ? QVariant() : QVariant(n));
    if (variante == VarianteBanco::Brasil && banco.AsString().trimmed() == QLatin1String("1") && edita)
        MainTable->FieldByName(QStringLiteral("CODIGO_COMPENSACAO")).Clear();
    if (variante == VarianteBanco::Bradesco && n.isEmpty()) {
        MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), mtError, {mbOK});
        if (e && e->CanFocus()) e->SetFocus();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaBancoBoleto(const QString &edit, const QString &rotulo,
                                                          const QString &rotuloTipo, bool bradesco) {
    if (!MainTable || !MainTable->Active()) return;
    data::TField &banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    QString n;
    try {
        n = NomeBanco(banco.Value());
    } catch (const data::EAbort &) {
        throw;
    } catch (...) {
    }
    if (auto *l = Find<TControl>(rotulo)) l->SetCaption(n);
    if (bradesco && n.isEmpty() && !Vazio(banco.Value())) {
        MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), mtError, {mbOK});
        if (auto *e = Find<TWinControl>(QStringLiteral("dbtCodBancoFornBradesco")))
            if (e->CanFocus()) e->SetFocus();
    }
    auto *e = Find<TDBEdit>(edit);
    data::TField &tipo = MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    const bool trocou = e && !e->Text().trimmed().isEmpty() && banco.AsFloat() != NovoCodBanco;
    if ((trocou || tipo.IsNull()) && EstadoLinha() != Estado::Navegacao) {
        const qint64 padrao = TipoCodBarPadraoBanco(banco.AsLargeInt());
        NovoCodBanco = banco.AsFloat();
        if (padrao > 0) tipo.SetValue(padrao);
    }
    SaidaTipoCodBar(rotuloTipo);
}

// The bar-code kind's description for the payee bank, then the slip fields.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaidaTipoCodBar(const QString &rotuloTipo) {
    const QVariant tipo = MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
    const qint64 banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsLargeInt();
    if (auto *l = Find<TControl>(rotuloTipo)) l->SetCaption(Vazio(tipo) ? QString() : DescricaoTipoCodBar(tipo.toLongLong(), banco));
    CarregaCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(TObject *) {
    auto *l = Find<TControl>(QStringLiteral("lblFilialCitiBank"));
    if (!l) return;
    const QString filial = MainTable && MainTable->Active()
                               ? MainTable->FieldByName(QStringLiteral("CODIGO_FILIAL")).AsString().trimmed()
                               : QString();
    if (filial.isEmpty()) {
        l->SetCaption(QString());
        return;
    }
    auto q = titulos::Consulta({QStringLiteral("SELECT /*PRG #4044*/ * FROM (") + SQL_FilialCitiBank + QStringLiteral(") F"),
                                QStringLiteral(" WHERE F.\"Código\" = :codigo_filial")});
    q->ParamByName(QStringLiteral("codigo_filial")).SetAsString(filial);
    q->Open();
    l->SetCaption(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("Filial")).AsString());
}

// The payee bank data of a Banrisul line can be edited for the bank-data key
// kind, or while no kind is chosen.
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(TObject *) {
    auto *g = Find<TDBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
    if (!g) return;
    const bool libera = !g->Enabled() || g->ItemIndex() == 4 || g->ItemIndex() < 0;
    for (const char *n : {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
                          "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
        if (auto *c = Find<TControl>(QString::fromLatin1(n))) LiberaEdicao(c, libera);
    if (auto *b = Find<TControl>(QStringLiteral("btnBanrisulBancoFornecedor"))) b->SetEnabled(libera);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(TObject *) {
    auto *g = Find<TDBRadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
    if (!g || !MainTable || !MainTable->Active()) return;
    const bool pix = g->ItemIndex() == 2;
    if (g->Enabled()) {
        for (const char *n : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            if (auto *c = Find<TControl>(QString::fromLatin1(n))) c->SetEnabled(pix);
        if (auto *c = Find<TControl>(QStringLiteral("edt_Banrisul_chave_pix"))) LiberaEdicao(c, pix);
    }
    const bool e45 = MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed() == QLatin1String("45");
    if (!e45 && EstadoLinha() != Estado::Navegacao) {
        MainTable->FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
        MainTable->FieldByName(QStringLiteral("TIPO_CHAVE")).Clear();
    }
    if (pix && !e45) {
        Application->MessageBox(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = "
                                               "\"Transferências via PIX\""),
                                QStringLiteral(".:: Opção Não Disponível ::."), MB_OK | MB_ICONINFORMATION);
        data::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Executa(const QString &acao) {
    static const QMap<QString, std::pair<const char *, VarianteBanco>> contas = {
        {"edtBanrisulBancoFornecedorExit", {"edtBanrisulBancoFornecedor", VarianteBanco::Estrita}},
        {"edtSafraBancoFornecedorExit", {"edtSafraBancoFornecedor", VarianteBanco::Estrita}},
        {"edtSofisaBancoFornecedorExit", {"edtSofisaBancoFornecedor", VarianteBanco::Estrita}},
        {"DBEdit156Exit", {"DBEdit156", VarianteBanco::Estrita}}};
    struct Boleto {
        const char *edit, *rotulo, *tipo;
    };
    static const QMap<QString, Boleto> boletos = {
        {"edtBanrisulBancoFornecedorTTExit", {"edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "LblTipoCodigoBarraBanrisul"}},
        {"edtSafraBancoFornecedorTTExit", {"edtSafraBancoFornecedorTT", "LblBancoFornSafra", "LblTipoCodigoBarraSafra"}},
        {"edtSofisaBancoFornecedorTTExit", {"edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "LblTipoCodigoBarraSofisa"}},
        {"DBEdtCodBancoFornSicoobExit", {"DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "LblTipoCodigoBarraSicoob"}},
        {"edBancoExit", {"edBanco", "lbbanco", "lblTipoCodBar"}},
        {"DBEdit13Exit", {"DBEdit13", "Label21", "lblTipoCodBarHSBC"}}};
    if (contas.contains(acao)) {
        SaidaBancoConta(QString::fromLatin1(contas.value(acao).first), contas.value(acao).second);
    } else if (boletos.contains(acao)) {
        const Boleto b = boletos.value(acao);
        SaidaBancoBoleto(QString::fromLatin1(b.edit), QString::fromLatin1(b.rotulo), QString::fromLatin1(b.tipo), false);
    } else if (acao == QLatin1String("edtFilialCtbExit")) {
        dbeFilialCitiBankExit(nullptr);
    } else if (acao == QLatin1String("ckb_Banrisul_tipo_chave_pixClick")) {
        ckb_Banrisul_tipo_chave_pixClick(nullptr);
    } else if (acao == QLatin1String("CarregaCamposBoleto")) {
        CarregaCamposBoleto();
    } else if (acao == QLatin1String("FechaQ_Grid")) {
        FechaGrid();
    } else if (acao.startsWith(QLatin1String("AplicaLayoutCtaTriComCodigoBarra:"))) {
        AplicaLayoutCtaTriComCodigoBarra(acao.section(QLatin1Char(':'), 1));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TObject *Sender) {
    MainTable = Detalhe->Q_Titulo_Modalidade;
    FirstTabField = DBEdit2;
    F_Titulo_Pagar_Detalhe_Modalidade = this;
    const bool devolucao = Detalhe->Lista && Detalhe->Lista->utiliza_devolucao == 1;
    auto f = [&](const char *n) -> data::TField & { return MainTable->FieldByName(QString::fromLatin1(n)); };
    if (EstadoLinha() != Estado::Insercao) leiaute_pagfor = f("LEIAUTE_PAGFOR").AsString();
    else leiaute_pagfor = BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                     QStringLiteral("CODIGO_BANCO"), {}, f("CODIGO_BANCO_MODALIDADE").Value())
                              .toString();
    if (auto *p = Find<TPanel>(QStringLiteral("pnlPagadorItau"))) p->SetVisible(false);
    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    B_Novo->SetEnabled(!devolucao);
    for (const char *n : {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB", "edtCodBarReal", "edtCodBarUnb",
                          "edtCodBarCtb", "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco"})
        if (auto *e = Find<TEdit>(QString::fromLatin1(n))) e->SetText(QString());
    for (const char *n : {"rg_Linha_Barra", "rgTipoLayoutHSBC", "rgTipoLayoutBB", "rgTipoLayoutReal", "rgTipoLayoutUnb",
                          "rgTipoLayoutCtb", "rgTipoLayoutItau", "rgTipoLayoutSantander", "rgTipoLayoutBradesco",
                          "RdGTipoLayoutSicoob", "RdGTipoLayoutTributosSicoob", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                          "rgTipoLayoutBradescoCtaTriComCodigoBarra"})
        if (auto *g = Find<TRadioGroup>(QString::fromLatin1(n))) g->SetItemIndex(0);
    const QString codigo = f("MODALIDADE_PAGAMENTO").AsString().trimmed();
    const EntradaForma e = Entrada();
    const Aba aba = AbaDoBanco(e.banco, leiaute_pagfor);
    if (aba == Aba::Bradesco) Aplica(ArranjaBradescoPagfor(e, codigo, false));
    else if (aba == Aba::HSBC) Aplica(ArranjaHSBC(e, codigo, false));
    if (auto *t = Find<TTabSheet>(QStringLiteral("TabPix"))) t->SetTabVisible(false);
    AplicaFormaLancamentoBB();
    MostraFormaLancamento();
    if (EstadoLinha() == Estado::Insercao) {
        const QVariant fornecedor = TituloDaLista(Detalhe)->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        const std::pair<const char *, const char *> padroes[] = {
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
            {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
            {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"}};
        for (const auto &[campo, coluna] : padroes) {
            try {
                if (Vazio(f(campo).Value()))
                    f(campo).SetValue(BuscaCampo(QStringLiteral("VORNA_MAT.FORNECEDOR"), QString::fromLatin1(coluna),
                                                 QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor));
            } catch (...) {
            }
        }
    }
    // The payee's bank data of a PIX line stay as stored: they go only when
    // the form of launch changes (a Banrisul key of kind "05" is paid to them).
    const QVariant favorecido = TituloDaLista(Detalhe)->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).Value();
    const bool terceiro = !Vazio(favorecido) && favorecido.toLongLong() > 0;
    B_AtualizaCadForn->SetEnabled(!terceiro);
    AbreLeitorCodBar();
    if (Detalhe->v_nota_entrada_fechado) {
        HabilitaControles(PageControl1, false);
        for (TControl *c : std::initializer_list<TControl *>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava,
                                                             B_AtualizaCadForn, B_Leitor})
            c->SetEnabled(false);
    }
    if (terceiro) {
        static const QStringList campos = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                           "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR",
                                           "CNPJ_CPF_FAVORECIDO"};
        for (int i = ComponentCount() - 1; i >= 0; --i) {
            if (auto *e = dynamic_cast<TDBEdit *>(Components(i))) {
                if (campos.contains(e->DataField().toUpper())) e->SetReadOnly(true);
                if (e->ReadOnly()) e->SetColor(clBtnFace);
            } else if (auto *g = dynamic_cast<TDBRadioGroup *>(Components(i))) {
                if (g->DataField().toUpper() == QLatin1String("TIPO_PESSOA_FAVORECIDO")) g->SetReadOnly(true);
            }
        }
    }
    NovoCodBanco = f("CODIGO_BANCO_FORNECEDOR").AsFloat();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(TObject *) { MostraFormaLancamento(); }

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(TObject *) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    const QVariant r = PesquisaBanco(true);
    if (r.isNull() || !r.isValid() || EstadoLinha() == Estado::Navegacao) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(r);
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TObject *) {
    if (!MainTable || !MainTable->Active()) return;
    auto f = [&](const char *n) -> data::TField & { return MainTable->FieldByName(QString::fromLatin1(n)); };
    const QVariant banco = f("CODIGO_BANCO_MODALIDADE").Value();
    if (!Vazio(banco) && banco.toLongLong() != 0) {
        const Estado estado = EstadoLinha();
        if (estado != Estado::Navegacao) {
            const QVariant padrao = BancoPadraoFornecedor();
            if (!Vazio(padrao) && !f("CODIGO_BANCO_FORNECEDOR").ReadOnly) {
                if (estado == Estado::Edicao || Vazio(f("CODIGO_BANCO_FORNECEDOR").Value()))
                    f("CODIGO_BANCO_FORNECEDOR").SetValue(padrao);
                if (data::TField *b = MainTable->FindField(QStringLiteral("BANCO_CREDITO")))
                    b->SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("NOME"),
                                           QStringLiteral("CODIGO_BANCO"), {}, f("CODIGO_BANCO_FORNECEDOR").Value()));
            }
        }
        auto q = titulos::Consulta({QStringLiteral("SELECT /*PRG #4044*/ NOME, LEIAUTE_PAGFOR FROM VORNA_FIN.BANCO"),
                                    QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL")});
        q->ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
        q->Open();
        leiaute_pagfor = q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
        if (estado != Estado::Navegacao)
            if (data::TField *b = MainTable->FindField(QStringLiteral("BANCO_MODALIDADE")))
                b->SetValue(q->IsEmpty() ? QVariant() : q->FieldByName(QStringLiteral("NOME")).Value());
        if (leiaute_pagfor.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Banco não Localizado! Por favor, verifique!"), mtError, {mbOK});
            for (Aba a : TodasAsAbas())
                if (auto *t = Find<TTabSheet>(NomeAba(a))) t->SetTabVisible(false);
            data::Abort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(TObject *) {
    if (!MainTable || !MainTable->Active()) return;
    const QString tipo = MainTable->FieldByName(QStringLiteral("TIPO_CHAVE")).AsString().trimmed();
    const QString chave = MainTable->FieldByName(QStringLiteral("CHAVE_PIX")).AsString();
    const QString msg = ConfereChavePix(tipo, chave);
    if (!msg.isEmpty()) {
        MessageDlg(msg, mtError, {mbOK});
        data::Abort();
    }
    const QString normal = NormalizaChavePix(tipo, chave);
    if (normal != chave && EstadoLinha() != Estado::Navegacao)
        MainTable->FieldByName(QStringLiteral("CHAVE_PIX")).SetAsString(normal);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    if (MainTable && MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsLargeInt() == 41)
        if (auto r = ConfereBanrisulPix(Registro(MainTable))) Mostra(*r);
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TObject *Sender) {
    const bool pix = MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed() == QLatin1String("45");
    if (pix) ChavePixExit(nullptr);
    if (Detalhe->Lista && Detalhe->Lista->utiliza_devolucao == 1) {
        GravaNaDevolucao(MainTable);
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// The title's wallet follows its lines in the same transaction.
void TF_Titulo_Pagar_Detalhe_Modalidade::GravaCarteira() {
    data::TQuery *titulo = Detalhe->MainTable;
    if (!titulo || !titulo->Active() || !titulo->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) return;
    const Currency carteira = CarteiraDoTitulo(Detalhe);
    auto q = titulos::Consulta({QStringLiteral("UPDATE /*PRG #4044*/ VORNA_FIN.TITULO_PAGAR SET VALOR_CARTEIRA = :VALOR"),
                                QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    q->ParamByName(QStringLiteral("VALOR")).SetAsCurrency(carteira);
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(titulo->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q->ExecSQL();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar() {
    try {
        if (ComPortLeitor->Connected()) ComPortLeitor->Close();
        auto q = titulos::Consulta({QStringLiteral("SELECT /*PRG #4044*/ * FROM VORNA_PCP.PARAMETRO_BALANCA"),
                                    QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa AND UPPER(ESTACAO) = :estacao")});
        q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
        q->ParamByName(QStringLiteral("estacao")).SetAsString(NomeEstacao().toUpper());
        q->Open();
        if (q->IsEmpty()) return;
        AplicaParametrosLeitor(*ComPortLeitor, Registro(q.get()));
        AplicaEnquadramento(*ComDataPacketLeitor, TipoLeitor::CodigoBarras);
        ComPortLeitor->Open();
    } catch (const data::EAbort &) {
        throw;
    } catch (...) {
        MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!") + QStringLiteral("\r\n") +
                       QStringLiteral("Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   mtError, {mbOK});
    }
}

// ---------------------------------------------------------------- supplier update

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TObject *) {
    if (MessageDlg(QStringLiteral("Confirma a atualização dos dados referente ") + QStringLiteral("\r\n") +
                       QStringLiteral(" a banco, agência e conta-corrente no cadastro do fornecedor?"),
                   mtInformation, {mbYes, mbNo}) != mrYes)
        return;
    const qint64 banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsLargeInt();
    const QString modalidade = MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                     (modalidade == QLatin1String("45") || modalidade == QLatin1String("47"));
    if (pix) ChavePixExit(nullptr);
    // the supplier register's own right to change a supplier
    const DireitosTela direitos = LeDireitos(QStringLiteral("TF_Entidade2_Fornecedor"));
    LeDireitos(TelaDireitos());
    if (direitos.NO_Update) {
        MessageDlg(QStringLiteral("Usuário sem permissão para alterar o cadastro do fornecedor!"), mtWarning, {mbOK});
        data::Abort();
    }
    data::TDatabase *db = MainTable->Database();
    const QVariant fornecedor = TituloDaLista(Detalhe)->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    const QStringList colunas = pix ? QStringList{QStringLiteral("TIPO_CHAVE"), QStringLiteral("CHAVE_PIX")}
                                    : QStringList{QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_AGENCIA"),
                                                  QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
                                                  QStringLiteral("DIGITO_CONTA_CORRENTE")};
    const QStringList campos = pix ? colunas
                                   : QStringList{QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
                                                 QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
                                                 QStringLiteral("DIGITO_CONTA_FORNECEDOR")};
    try {
        db->StartTransaction();
        auto antes = titulos::Consulta({QStringLiteral("SELECT /*PRG #4044*/ ") + colunas.join(QStringLiteral(", ")) +
                                            QStringLiteral(" FROM VORNA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :codigo_fornecedor FOR UPDATE")});
        antes->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(fornecedor);
        antes->Open();
        if (antes->IsEmpty()) throw data::Exception(QStringLiteral("fornecedor inexistente"));
        QStringList sets, de, para;
        for (int i = 0; i < colunas.size(); ++i) sets << colunas[i] + " = :" + colunas[i];
        auto upd = titulos::Consulta({QStringLiteral("UPDATE /*PRG #4044*/ VORNA_MAT.FORNECEDOR SET ") +
                                      sets.join(QStringLiteral(", ")) +
                                      QStringLiteral(" WHERE CODIGO_FORNECEDOR = :codigo_fornecedor")});
        for (int i = 0; i < colunas.size(); ++i) {
            QVariant v = MainTable->FieldByName(campos[i]).Value();
            if (!pix && (colunas[i] == QLatin1String("CODIGO_AGENCIA") || colunas[i] == QLatin1String("CONTA_CORRENTE_FORNECEDOR")) &&
                !Vazio(v)) {
                bool ok = false;
                const qlonglong n = v.toString().trimmed().toLongLong(&ok);
                if (!ok) throw data::Exception(QStringLiteral("número inválido"));
                v = QString::number(n);
            }
            upd->ParamByName(colunas[i]).SetValue(v);
            de << colunas[i] + "=" + antes->FieldByName(colunas[i]).AsString();
            para << colunas[i] + "=" + (Vazio(v) ? QString() : v.toString());
        }
        upd->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(fornecedor);
        upd->ExecSQL();
        auto log = titulos::Consulta({QStringLiteral("INSERT /*PRG #4044*/ INTO VORNA.LOG_VORNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
                                      QStringLiteral(" VALUES (:usuario, LOCALTIMESTAMP(0), :form, :action, :observacao)")});
        log->ParamByName(QStringLiteral("usuario")).SetAsString(UsuarioBanco());
        log->ParamByName(QStringLiteral("form")).SetAsString(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"));
        log->ParamByName(QStringLiteral("action")).SetAsString(QStringLiteral("Atualizar Fornecedor"));
        log->ParamByName(QStringLiteral("observacao"))
            .SetAsString(QStringLiteral("Fornecedor ") + fornecedor.toString() + QStringLiteral(": ") + de.join(QStringLiteral("; ")) +
                         QStringLiteral(" -> ") + para.join(QStringLiteral("; ")));
        log->ExecSQL();
        db->Commit();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        MessageDlg(QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"), mtWarning, {mbOK});
        data::Abort();
    }
    if (!pix) MessageDlg(QStringLiteral("Dados atualizados!"), mtWarning, {mbOK});
}

// ---------------------------------------------------------------- slip sheets

namespace {

// The slip sheet of each bank tab: bar-code edit, layout group, kind edit and
// label, payee-bank edit and label, its bank lookup button.
struct FolhaBoleto {
    Aba aba;
    const char *folha, *codBar, *layout, *tipo, *rotuloTipo, *banco, *rotuloBanco, *pesquisa;
};
const QVector<FolhaBoleto> &FolhasBoleto() {
    static const QVector<FolhaBoleto> f = {
        {Aba::Brasil, "TabDupBancariaBB", "edtCodBarBB", "rgTipoLayoutBB", "dbtTipoCodBarBB", "lblTipoCodBarBB",
         "dbtCodBancoFornBB", "lblBancoForn", "psqBancoBB"},
        {Aba::Santander, "TabDupBancariaSantander", "edtCodBarSantander", "rgTipoLayoutSantander", "dbtTipoCodBarSantander",
         "lblTipoCodBarSantander", "dbtCodBancoFornSantander", "lblBancoFornSantander", "psqBancoSantander"},
        {Aba::Banrisul, "tabBanrisulTT", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "edtBanrisulTipoCodBarraTT",
         "LblTipoCodigoBarraBanrisul", "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "btnBanrisulBancoTT"},
        {Aba::Bradesco, "TabSheet_terceiro", "ed_Codigo_Barra", "rg_Linha_Barra", "dbtTipoCodBar", "lblTipoCodBar", "edBanco",
         "lbbanco", "B_Banco_Pagfor"},
        {Aba::BradescoCNAB240, "TabDupBancariaBradesco", "edtCodBarBradesco", "rgTipoLayoutBradesco", "dbtTipoCodBarBradesco",
         "lblTipoCodBarBradesco", "dbtCodBancoFornBradesco", "lblBancoFornBradesco", "psqBancoBradesco1"},
        {Aba::Itau, "TabDupBancariaItau", "edtCodBarItau", "rgTipoLayoutItau", "dbtTipoCodBarItau", "lblTipoCodBarItau",
         "dbtCodBancoFornItau", "lblBancoFornItau", "psqBancoItau"},
        {Aba::Real, "TabDupBancariaReal", "edtCodBarReal", "rgTipoLayoutReal", "dbtTipoCodBarReal", "lblTipoCodBarReal",
         "dbtCodBancoFornReal", "lblBancoFornReal", "psqBancoReal"},
        {Aba::HSBC, "TabSheet2", "edtCodBarHSBC", "rgTipoLayoutHSBC", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", "DBEdit13",
         "Label21", "SpeedButton10"},
        {Aba::Unibanco, "TabDupBancariaUnb", "edtCodBarUnb", "rgTipoLayoutUnb", "dbtTipoCodBarUnb", "lblTipoCodBarUnb",
         "dbtCodBancoFornUnb", "lblBancoFornUnb", "psqBancoUnb"},
        {Aba::Safra, "tabSafraTitulo", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "edtSafraTipoCodBarraTT",
         "LblTipoCodigoBarraSafra", "edtSafraBancoFornecedorTT", "LblBancoFornSafra", "btnSafraBancoTT"},
        {Aba::Sofisa, "tabSofisaTT", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "edtSofisaTipoCodBarraTT",
         "LblTipoCodigoBarraSofisa", "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "btnSofisaBancoTT"},
        {Aba::Citibank, "TabDupBancariaCtb", "edtCodBarCtb", "rgTipoLayoutCtb", "dbtTipoCodBarCtb", "lblTipoCodBarCtb",
         "dbtCodBancoFornCtb", "lblBancoFornCtb", "psqBancoCtb"},
        {Aba::Sicoob, "TbSDupBancariaSicoob", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "DBEdTipoCodBarSicoob",
         "LblTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "SpBBancoFornSicoob"},
    };
    return f;
}

// The rest of a slip sheet: kind lookup, clear button, grid value edit, the
// reader's lamp and its label, the label that names the layout.
struct ExtraBoleto {
    const char *botaoTipo, *limpa, *campo, *led, *rotuloLed, *rotuloLayout, *cadastro;
};
ExtraBoleto ExtrasDe(Aba aba) {
    switch (aba) {
    case Aba::Brasil: return {"psqTipoCodBarBB", "btnApagaCodBarBB", "dbeCampoBoletoBB", "ComLed3", "lblCodBarBrasil", "lblCodBarBB", "cadBanco"};
    case Aba::Santander:
        return {"psqTipoCodBarSantander", "SpeedButton23", "dbeCampoBoletoSantander", "ComLed8", "lblCodBarraSantander",
                "lblCodBarSantander", "SpeedButton14"};
    case Aba::Banrisul:
        return {"btnBanrisulTipoCodigoBarra", "btnBanrisulCodBarraLimpa", "edtBanrisulCampoCodBarraTT", "ComLed13",
                "lblBanrisulLeitorCodBarraDesativado", "lblBanrisulCodBarras", "SpeedButton35"};
    case Aba::Bradesco: return {"psqTipoCodBar", "SpeedButton1", "dbeCampoBoletoBrd", "ComLed1", "lblCodBarBrd", "lb_Linha_Barra", "SpeedButton5"};
    case Aba::BradescoCNAB240: return {"psqTipoCodBarbradesco", "SpeedButton26", "DBEdit157", "ComLed9", "Label235", "Label230", "SpeedButton25"};
    case Aba::Itau: return {"psqTipoCodBarItau", "SpeedButton22", "dbeCampoBoletoItau", "ComLed7", "lblCodBarraItau", "lblCodBarItau", "SpeedButton21"};
    case Aba::Real: return {"psqTipoCodBarReal", "SpeedButton16", "dbeCampoBoletoReal", "ComLed4", "lblCodBarraReal", "lblCodBarReal", "SpeedButton15"};
    case Aba::HSBC: return {"psqTipoCodBarHSBC", "SpeedButton12", "dbeCampoBoletoHSBC", "ComLed2", "lblCodBarHSBC", "Label20", "SpeedButton11"};
    case Aba::Unibanco: return {"psqTipoCodBarUnb", "SpeedButton18", "dbeCampoBoletoUnb", "ComLed5", "lblCodBarraUnb", "lblCodBarUnb", "SpeedButton17"};
    case Aba::Safra:
        return {"btnSafraTipoCodigoBarra", "btnSafraCodBarraLimpa", "edtSafraCampoCodBarraTT", "ComLed14",
                "lblSafraLeitorCodBarraDesativado", "lblSafraCodBarras", "btnCadastraBancoSafra"};
    case Aba::Sofisa:
        return {"btnSofisaTipoCodigoBarra", "btnSofisaCodBarraLimpa", "edtSofisaCampoCodBarraTT", "ComLed12",
                "lblSofisaLeitorCodBarraDesativado", "lblSofisaCodBarras", "SpeedButton36"};
    case Aba::Citibank: return {"psqTipoCodBarCtb", "SpeedButton20", "dbeCampoBoletouCtb", "ComLed6", "lblCodBarraCtb", "lblCodBarCtb", "SpeedButton19"};
    case Aba::Sicoob:
        return {"SpBTipoCodigoBarraSicoob", "SpBCodigoBarraSicoob", "DBEdit184", "ComLedSicoob", "LblCodBarSicoob", "Label296", "SpeedButton31"};
    default: return {"", "", "", "", "", "", ""};
    }
}

// The bills-and-tributes sheets: layout group, bar-code edit, the four
// blocks, due date, value, clear buttons, payment date, lamp.
struct FolhaContas {
    Aba aba;
    const char *folha, *layout, *codBar, *b1, *b2, *b3, *b4, *venc, *valor, *limpaCod, *limpaLinha, *pagamento, *led, *rotuloLed;
    bool focoNoCodigo;   // after the block-1 message the focus goes to the bar code
};
const QVector<FolhaContas> &FolhasContas() {
    static const QVector<FolhaContas> f = {
        {Aba::Santander, "TabContasTributosComCodigoBarrasSantander", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
         "edtCodBarraSantanderCtaTriComCodigoBarra", "edtLinDig1SantanderCtaTriComCodigoBarra",
         "edtLinDig2SantanderCtaTriComCodigoBarra", "edtLinDig3SantanderCtaTriComCodigoBarra",
         "edtLinDig4SantanderCtaTriComCodigoBarra", "edtDataVencimentoSantanderCtaTriComCodigoBarra",
         "edtValorSantanderCtaTriComCodigoBarra", "SpeedButton24", "SpeedButton28", "edtDataPagamentoSantanderCtaTri", "ComLed11",
         "Label269", false},
        {Aba::Banrisul, "tabBanrisulContasTributosComCodigoBarras", "RdGTipoLayoutTributosBanrisul",
         "EdtCodBarraBanrisulCtaTriComCodigoBarra", "EdtLinDig1BanrisulCtaTriComCodigoBarra",
         "edtLinDig2BanrisulCtaTriComCodigoBarra", "edtLinDig3BanrisulCtaTriComCodigoBarra",
         "edtLinDig4BanrisulCtaTriComCodigoBarra", "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
         "edtValorBanrisulCtaTriComCodigoBarra", "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel", "", "", "", true},
        {Aba::BradescoCNAB240, "TabContasTributosComCodigoBarras", "rgTipoLayoutBradescoCtaTriComCodigoBarra",
         "edtCodBarraBradescoCtaTriComCodigoBarra", "edtLinDig1BradescoCtaTriComCodigoBarra",
         "edtLinDig2BradescoCtaTriComCodigoBarra", "edtLinDig3BradescoCtaTriComCodigoBarra",
         "edtLinDig4BradescoCtaTriComCodigoBarra", "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
         "SpeedButton27", "SpeedButton13", "edtDataPagamentoCtaTriComCodigoBarra", "ComLed10", "Label263", false},
        {Aba::Sofisa, "tabSofisaContasTributosComCodigoBarras", "RdGTipoLayoutTributosSofisa",
         "EdtCodBarraSofisaCtaTriComCodigoBarra", "EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
         "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra",
         "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
         "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel", "", "", "", true},
        {Aba::Sicoob, "TbSContasTributosComCodigoBarrasSicoob", "RdGTipoLayoutTributosSicoob",
         "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
         "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra",
         "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra", "SpeedButton30", "SpeedButton32",
         "edtDataPagamentoSicoobCtaTri", "ComLedCtoSicoob", "LblCodBarCtoSicoob", false},
    };
    return f;
}

const FolhaContas *ContasDoBanco(qint64 banco) {
    const Aba aba = banco == 237 ? Aba::BradescoCNAB240 : AbaDoBanco(banco, {});
    for (const FolhaContas &f : FolhasContas())
        if (f.aba == aba) return &f;
    return nullptr;
}

bool BancoDeDados(Aba a) { return a == Aba::Banrisul || a == Aba::Safra || a == Aba::Sofisa || a == Aba::Sicoob; }

const FolhaBoleto *FolhaDoBanco(qint64 banco, const QString &leiaute) {
    const Aba aba = AbaDoBanco(banco, leiaute);
    for (const FolhaBoleto &f : FolhasBoleto())
        if (f.aba == aba) return &f;
    return nullptr;
}

} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ConstroiFolhasBoleto() {
    data::TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
    for (const FolhaBoleto &f : FolhasBoleto()) {
        auto *s = Find<TTabSheet>(QString::fromLatin1(f.folha));
        if (!s) continue;
        s->SetCaption(f.aba == Aba::Bradesco ? QStringLiteral("Título de Terceiro")
                      : f.aba == Aba::HSBC   ? QStringLiteral("Liquidação de Títulos em Carteira de Cobrança no HSBC")
                                             : QStringLiteral("Liquidação de Títulos em Carteira de Cobrança"));
        auto *lb = Make<TLabel>(this, "lblBancoPagador" + QString::fromLatin1(f.folha), s);
        lb->SetCaption(QStringLiteral("Banco"));
        lb->SetBounds(4, 4, 60, 13);
        auto *banco = Find<TDBEdit>(QString::fromLatin1(f.banco));
        if (!banco) banco = Make<TDBEdit>(this, QString::fromLatin1(f.banco), s);
        banco->SetParent(s);
        banco->SetDataSource(ds);
        banco->SetDataField(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        banco->SetBounds(4, 20, 50, 21);
        auto *pesquisa = Make<TSpeedButton>(this, QString::fromLatin1(f.pesquisa), s);
        pesquisa->SetCaption(QStringLiteral("..."));
        pesquisa->SetBounds(56, 20, 23, 22);
        auto *rb = Make<TLabel>(this, QString::fromLatin1(f.rotuloBanco), s);
        rb->SetBounds(84, 24, 250, 13);
        auto *layout = Make<TRadioGroup>(this, QString::fromLatin1(f.layout), s);
        layout->SetCaption(QStringLiteral(" Tipo Lay-Out "));
        layout->SetColumns(2);
        layout->Items()->Assign(QStringList{QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
        layout->SetItemIndex(0);
        layout->SetBounds(340, 4, 260, 40);
        auto *cod = Make<TEdit>(this, QString::fromLatin1(f.codBar), s);
        cod->SetMaxLength(47);
        cod->SetBounds(4, 64, 420, 21);
        auto *tipo = Make<TDBEdit>(this, QString::fromLatin1(f.tipo), s);
        tipo->SetDataSource(ds);
        tipo->SetDataField(QStringLiteral("ID_TIPO_CODBAR"));
        tipo->SetBounds(430, 64, 50, 21);
        auto *rt = Make<TLabel>(this, QString::fromLatin1(f.rotuloTipo), s);
        rt->SetBounds(484, 68, 250, 13);
        auto *grade = Make<TDBGrid>(this, "grdCampos" + QString::fromLatin1(f.folha), s);
        grade->SetDataSource(DS_Grid);
        grade->SetBounds(4, 96, 600, 200);
        const QString rotuloBanco = QString::fromLatin1(f.rotuloBanco), rotuloTipo = QString::fromLatin1(f.rotuloTipo),
                      nomeBanco = QString::fromLatin1(f.banco);
        const bool bradesco = f.aba == Aba::BradescoCNAB240;
        banco->OnExit = [this, nomeBanco, rotuloBanco, rotuloTipo, bradesco](TObject *) {
            SaidaBancoBoleto(nomeBanco, rotuloBanco, rotuloTipo, bradesco);
        };
        tipo->OnExit = [this, rotuloTipo](TObject *) { SaidaTipoCodBar(rotuloTipo); };
        pesquisa->OnClick = [this, banco](TObject *) {
            if (banco->CanFocus()) banco->SetFocus();
            const QVariant v = PesquisaBanco(false);
            if (v.isNull() || !v.isValid() || EstadoLinha() == Estado::Navegacao) return;
            MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetValue(v);
            banco->OnExit(banco);
        };
        banco->OnKeyDown = [pesquisa](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) pesquisa->Click();
        };
        const ExtraBoleto x = ExtrasDe(f.aba);
        auto *rl = Make<TLabel>(this, QString::fromLatin1(x.rotuloLayout), s);
        rl->SetCaption(QStringLiteral("Código de Barra"));
        rl->SetBounds(4, 48, 200, 13);
        const QString nomeRotuloLayout = QString::fromLatin1(x.rotuloLayout);
        // each layout group names its own sheet's label and cuts by its own group
        layout->OnClick = [this, layout, nomeRotuloLayout, nomeBanco](TObject *) {
            if (auto *l = Find<TControl>(nomeRotuloLayout)) l->SetCaption(layout->Items()->Strings(std::max(0, layout->ItemIndex())));
            if (nomeRotuloLayout == QLatin1String("lb_Linha_Barra") && MainTable && MainTable->Active() &&
                !Vazio(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value())) {
                if (auto *b = Find<TDBEdit>(nomeBanco)) b->OnExit(b);
                return;
            }
            CarregaCamposBoleto();
        };
        auto *cadastro = Make<TSpeedButton>(this, QString::fromLatin1(x.cadastro), s);
        cadastro->SetCaption(QStringLiteral("Cadastrar Bancos"));
        cadastro->SetHint(QStringLiteral("Cadastrar Bancos"));
        // beside the bank's name, clear of the bar-code label below
        cadastro->SetBounds(228, 20, 108, 22);
        rb->SetWidth(140);
        auto *botaoTipo = Make<TSpeedButton>(this, QString::fromLatin1(x.botaoTipo), s);
        botaoTipo->SetCaption(QStringLiteral("..."));
        botaoTipo->SetBounds(482, 64, 23, 22);
        rt->SetLeft(510);
        auto *limpa = Make<TSpeedButton>(this, QString::fromLatin1(x.limpa), s);
        limpa->SetCaption(QStringLiteral("X"));
        limpa->SetBounds(426, 64, 0, 0);
        limpa->OnClick = [cod](TObject *) {
            cod->SetText(QString());
            if (cod->CanFocus()) cod->SetFocus();
        };
        auto *campo = Make<TDBEdit>(this, QString::fromLatin1(x.campo), s);
        campo->SetDataSource(DS_Grid);
        campo->SetDataField(QStringLiteral("VALOR_CAMPO"));
        campo->SetBounds(610, 96, 200, 21);
        campo->OnExit = [this](TObject *) { SetaValorCampoBoleto(false); };
        Lampada(s, QString::fromLatin1(x.led), QString::fromLatin1(x.rotuloLed),
                f.aba == Aba::Bradesco ? QStringLiteral("Leitor CodBar desativado") : QStringLiteral("Leitor CodBar"), 620, 20);
        const QString folha = QString::fromLatin1(f.folha);
        cod->OnExit = [this, folha](TObject *) { CodBarExit(folha); };
        const bool citibank = f.aba == Aba::Citibank;
        cod->OnKeyDown = [this, cod, citibank](TObject *, Word &Key, TShiftState) {
            if (Key != VK_RETURN) return;
            const QString t = citibank ? cod->Text().trimmed() : cod->Text();
            if (!t.isEmpty() && t != QLatin1String("!")) SetarCodBarraBoleto();
        };
        const bool dados = BancoDeDados(f.aba);
        tipo->OnExit = [this, rotuloTipo, nomeBanco, dados](TObject *) {
            if (!MainTable || !MainTable->Active()) return;
            if (Vazio(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value())) {
                Application->MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"),
                                        QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
                if (auto *b = Find<TWinControl>(nomeBanco)) if (b->CanFocus()) b->SetFocus();
                data::Abort();
            }
            (void)dados;
            SaidaTipoCodBar(rotuloTipo);
        };
        tipo->OnKeyDown = [botaoTipo](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3 && botaoTipo->Enabled() && botaoTipo->Visible()) botaoTipo->Click();
        };
        botaoTipo->OnClick = [this, tipo, nomeBanco](TObject *) {
            if (tipo->CanFocus()) tipo->SetFocus();
            if (!MainTable || !MainTable->Active()) return;
            const QVariant banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
            if (Vazio(banco)) {
                if (auto *b = Find<TWinControl>(nomeBanco)) if (b->CanFocus()) b->SetFocus();
                return;
            }
            if (!F_PesquisaGlobal) return;
            F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
                "SELECT /*PRG #4044*/ descricao AS \"Descrição\", id_tipo_codbar AS \"Código\" FROM VORNA_FIN.TIPO_CODBAR"
                " WHERE codigo_banco = CAST(:codigo_banco AS numeric) AND descricao LIKE :WordSearch ORDER BY descricao"));
            F_PesquisaGlobal->Query->ParamByName(QStringLiteral("codigo_banco")).SetValue(banco);
            F_PesquisaGlobal->ResultField = 2;
            F_PesquisaGlobal->WordSearch = true;
            const QVariant v = F_PesquisaGlobal->Open();
            if (v.isNull() || !v.isValid() || EstadoLinha() == Estado::Navegacao) return;
            MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(v);
            tipo->OnExit(tipo);
        };
    }
    ConstroiFolhasContas();
}

// The slip fields of the line's bar-code kind for the layout chosen, as rows
// (caption, value, column) built from the line in memory.
void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaCamposBoleto() {
    if (!MainTable || !MainTable->Active()) return;
    const FolhaBoleto *f = FolhaDoBanco(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsLargeInt(),
                                        leiaute_pagfor);
    if (!f) return;
    const QVariant tipo = MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).Value();
    if (Vazio(tipo)) return;
    auto *layout = Find<TRadioGroup>(QString::fromLatin1(f->layout));
    auto q = titulos::Consulta({QStringLiteral("SELECT /*PRG #4044*/ DESCRICAO, NOME_CAMPO FROM VORNA_FIN.V_CONFIG_BOLETO"),
                                QStringLiteral(" WHERE COALESCE(ID_TIPO_CODBAR, 0) = :id_tipo_codbar AND TIPO = :tipo"),
                                QStringLiteral(" GROUP BY DESCRICAO, NOME_CAMPO ORDER BY MIN(ORDEM)")});
    q->ParamByName(QStringLiteral("id_tipo_codbar")).SetValue(tipo);
    q->ParamByName(QStringLiteral("tipo")).SetValue(layout ? std::max(0, layout->ItemIndex()) : 0);
    q->Open();
    Q_Grid->Close();
    if (q->IsEmpty()) return;
    QStringList linhas;
    QVariantList valores;
    int i = 0;
    for (q->First(); !q->Eof(); q->Next(), ++i) {
        const QString campo = q->FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
        QString valor = QStringLiteral(" ");
        if (data::TField *c = MainTable->FindField(campo); c && !c->IsNull()) {
            if (c->DataType() == data::TFieldType::ftFloat || c->DataType() == data::TFieldType::ftCurrency ||
                c->DataType() == data::TFieldType::ftBCD)
                valor = data::FormatFloat(QStringLiteral("0.##"), c->AsFloat());
            else
                valor = c->AsString();
        }
        linhas << QStringLiteral("(CAST(:D%1 AS varchar), CAST(:V%1 AS varchar), CAST(:N%1 AS varchar))").arg(i);
        valores << q->FieldByName(QStringLiteral("DESCRICAO")).AsString() << valor << campo;
    }
    Q_Grid->SetSQLText(QStringLiteral("SELECT /*PRG #4044*/ * FROM (VALUES ") + linhas.join(QStringLiteral(", ")) +
                       QStringLiteral(") AS G (DESCRICAO_CAMPO, VALOR_CAMPO, NOME_CAMPO)"));
    for (int k = 0; k < i; ++k) {
        Q_Grid->ParamByName(QStringLiteral("D%1").arg(k)).SetValue(valores[3 * k]);
        Q_Grid->ParamByName(QStringLiteral("V%1").arg(k)).SetValue(valores[3 * k + 1]);
        Q_Grid->ParamByName(QStringLiteral("N%1").arg(k)).SetValue(valores[3 * k + 2]);
    }
    Q_Grid->Open();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FechaGrid() { Q_Grid->Close(); }

// ---------------------------------------------------------------- data-driven tabs

void TF_Titulo_Pagar_Detalhe_Modalidade::ConstroiBancosDados() {
    data::TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
    auto pai = [&](const char *n) -> TWinControl * { return Find<TWinControl>(QString::fromLatin1(n)); };
    auto edit = [&](const char *nome, const char *parent, const char *campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, QString::fromLatin1(nome), pai(parent));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetBounds(x, y, w, 21);
        return e;
    };
    auto painel = [&](const char *nome, const char *parent, int x, int y, int w, int h) {
        auto *p = Make<TPanel>(this, QString::fromLatin1(nome), pai(parent));
        p->SetBounds(x, y, w, h);
        return p;
    };
    auto rotulo = [&](const char *nome, const char *parent, const char *texto, int x, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), pai(parent));
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(x, y, 200, 13);
        return l;
    };
    auto grupo = [&](const char *nome, const char *parent, const char *campo, const char *titulo,
                     std::initializer_list<std::pair<const char *, const char *>> itens, int x, int y, int w = 420,
                     int h = 40, int colunas = 0) {
        auto *g = GrupoDeDados(this, pai(parent), ds, nome, campo, titulo, itens);
        g->SetColumns(colunas > 0 ? colunas : int(itens.size()));
        g->SetBounds(x, y, w, h);
        return g;
    };
    auto botao = [&](const char *nome, const char *parent, int x, int y) {
        auto *b = Make<TSpeedButton>(this, QString::fromLatin1(nome), pai(parent));
        b->SetCaption(QStringLiteral("..."));
        b->SetBounds(x, y, 23, 22);
        return b;
    };
    auto contas = [&](const char *parent, const char *banco, const char *btn, const char *ag, const char *dag,
                      const char *cc, const char *dcc) {
        rotulo(nullptr, parent, "Banco / Agência / Conta do Fornecedor", 4, 50);
        edit(banco, parent, "CODIGO_BANCO_FORNECEDOR", 4, 66, 50);
        botao(btn, parent, 56, 66);
        edit(ag, parent, "CODIGO_AGENCIA_FORNECEDOR", 84, 66, 60);
        edit(dag, parent, "DIGITO_AGENCIA_FORNECEDOR", 148, 66, 24);
        edit(cc, parent, "CONTA_CORRENTE_FORNECEDOR", 176, 66, 110);
        edit(dcc, parent, "DIGITO_CONTA_FORNECEDOR", 290, 66, 24);
    };
    auto favorecido = [&](const char *pnl, const char *tab, const char *edt) {
        painel(pnl, tab, 440, 0, 440, 48);
        rotulo(nullptr, pnl, "Favorecido", 4, 2);
        auto *e = edit(edt, pnl, "RAZAO_SOCIAL_FAVORECIDO", 4, 18, 260);
        e->OnExit = [this](TObject *) { FavorecidoExit(); };
        edit(nullptr, pnl, "CNPJ_CPF_FAVORECIDO", 270, 18, 150);
    };
    auto tributo = [&](const char *tab, const char *lblEx, const char *edtEx, std::initializer_list<const char *> ref) {
        rotulo(lblEx, tab, "Exercício", 4, 4);
        edit(edtEx, tab, "EXERCICIO", 4, 20, 100);
        auto it = ref.begin();
        rotulo(*it++, tab, "Nº Referência (Tributo)", 4, 48);
        edit(*it++, tab, "NUMERO_REFERENCIA_TRIBUTO", 4, 64, 200);
        rotulo(*it++, tab, "Código Pagamento", 220, 48);
        edit(*it++, tab, "CODIGO_PARAMETRO_PAG_INSS", 220, 64, 80);
        botao(*it++, tab, 302, 64);
        auto *descricao = Make<TDBText>(this, QString::fromLatin1(*it++), pai(tab));
        descricao->SetDataSource(ds);
        descricao->SetDataField(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
        descricao->SetBounds(330, 68, 400, 13);
    };
    const std::initializer_list<std::pair<const char *, const char *>> tiposChave = {
        {"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}};
    // Banrisul
    favorecido("PnlBanrisulFavorecido", "tabBanrisul", "edtBanrisulFavorecido");
    grupo("rgpBanrisulCamaraCompensacao", "tabBanrisulContaCorrente", "CODIGO_COMPENSACAO", "Câmara de Compensação",
          {{"DOC", "700"}, {"TED", "018"}, {"PIX", "009"}}, 4, 4)
        ->OnClick = [this](TObject *s) { rgpBanrisulCamaraCompensacaoClick(s); };
    contas("tabBanrisulContaCorrente", "edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor",
           "edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor");
    painel("pnlBanrisulPix", "tabBanrisulContaCorrente", 4, 96, 860, 150);
    grupo("ckb_Banrisul_tipo_chave_pix", "pnlBanrisulPix", "TIPO_CHAVE", "Tipo PIX",
          {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"}, {"Dados Bancários", "05"}}, 4, 4, 560)
        ->OnClick = [this](TObject *s) {
            ckb_Banrisul_tipo_chave_pixClick(s);
            TamanhoChave(QStringLiteral("ckb_Banrisul_tipo_chave_pix"), QStringLiteral("edt_Banrisul_chave_pix"), false);
        };
    auto *chaveBanrisul = Make<TDBMemo>(this, QStringLiteral("edt_Banrisul_chave_pix"), pai("pnlBanrisulPix"));
    chaveBanrisul->SetDataSource(ds);
    chaveBanrisul->SetDataField(QStringLiteral("CHAVE_PIX"));
    chaveBanrisul->SetBounds(4, 50, 420, 40);
    grupo("ckb_Banrisul_tipo_conta_pix", "pnlBanrisulPix", "TIPO_CONTA", "Tipo da Conta",
          {{"Conta Corrente", "1"}, {"Conta Pagamento", "2"}, {"Conta Poupança", "3"}}, 4, 96);
    tributo("tabBanrisulTributo", "LblExercicioBanrisul", "edtExercicioBanrisul",
            {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia", "lblBanrisulTributoCodPagamento",
             "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"});
    // Safra
    favorecido("PnlSafraFavorecido", "tabSafra", "edtSafraFavorecido");
    painel("pnlSafraCamaraCompensacao", "tabSafraContaCorrente", 4, 4, 430, 44);
    grupo("rgpSafraCamaraCompensacao", "pnlSafraCamaraCompensacao", "CODIGO_COMPENSACAO", "Câmara de Compensação",
          {{"DOC", "01"}, {"TED", "02"}, {"CC", "03"}}, 0, 0)
        ->OnClick = [this](TObject *s) { rgpBanrisulCamaraCompensacaoClick(s); };
    contas("tabSafraContaCorrente", "edtSafraBancoFornecedor", "btnSafraBancoFornecedor", "edtSafraAgenciaFornecedor",
           "edtSafraDigitoAgenciaFornecedor", "edtSafraContaCorrenteFornecedor", "edtSafraDigitoContaCorrenteFornecedor");
    const std::initializer_list<std::pair<const char *, const char *>> documentos = {
        {"Nota Fiscal", "NF"}, {"Fatura", "FAT"}, {"Nota Fiscal/Fatura", "NFF"}, {"Duplicata", "DUP"}, {"Contrato", "CTR"},
        {"Outros", "OUT"}};
    const std::initializer_list<std::pair<const char *, const char *>> ocorrencias = {{"Inclusão", "01"}, {"Alteração", "02"}};
    grupo("rgSafraTipoDocumento", "tabSafraContaCorrente", "TIPO_DOCUMENTO", "Tipo Documento", documentos, 4, 96, 420, 60, 3);
    grupo("rgSafraCodigoOcorrencia", "tabSafraContaCorrente", "INDICATIVO_FORMA_PAGAMENTO", "Código Ocorrência", ocorrencias, 4, 160);
    // on the slip sheet, under the edit of the grid's value
    grupo("rgSafraTipoDocumentoTT", "tabSafraTitulo", "TIPO_DOCUMENTO", "Tipo Documento", documentos, 610, 124, 262, 80, 2);
    grupo("rgSafraCodigoOcorrenciaTT", "tabSafraTitulo", "INDICATIVO_FORMA_PAGAMENTO", "Código Ocorrência", ocorrencias, 610, 208,
          262);
    // Sofisa
    favorecido("pnlSofisaFavorecido", "tabSofisa", "edtSofisaFavorecido");
    grupo("rgpSofisaCamaraCompensacao", "tabSofisaContaCorrente", "CODIGO_COMPENSACAO", "Câmara de Compensação",
          {{"DOC", "700"}, {"TED", "018"}}, 4, 4);
    contas("tabSofisaContaCorrente", "edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", "edtSofisaAgenciaFornecedor",
           "edtSofisaDigitoAgenciaFornecedor", "edtSofisaContaCorrenteFornecedor", "edtSofisaDigitoContaCorrenteFornecedor");
    tributo("tabSofisaTributo", "LblExercicioSofisa", "edtExercicioSofisa",
            {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento",
             "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"});
    grupo("ckb_Sofisa_tipo_chave_pix", "tabSofisaPIX", "TIPO_CHAVE", "Tipo de Chave", tiposChave, 4, 4)->OnClick =
        [this](TObject *) { TamanhoChave(QStringLiteral("ckb_Sofisa_tipo_chave_pix"), QStringLiteral("edt_Sofisa_chave_pix"), false); };
    auto *chaveSofisa = Make<TDBMemo>(this, QStringLiteral("edt_Sofisa_chave_pix"), pai("tabSofisaPIX"));
    chaveSofisa->SetDataSource(ds);
    chaveSofisa->SetDataField(QStringLiteral("CHAVE_PIX"));
    chaveSofisa->SetBounds(4, 50, 420, 40);
    auto *qrSofisa = Make<TDBMemo>(this, QStringLiteral("edt_sofisa_pix_qrcode"), pai("tabSofisaPIX"));
    qrSofisa->SetDataSource(ds);
    qrSofisa->SetDataField(QStringLiteral("PIX_QRCODE"));
    qrSofisa->SetBounds(4, 96, 420, 80);
    grupo("ckb_sofisa_tipo_do_pagamento", "tabSofisaPIX", "FINALIDADE_DOC", "Tipo do Pagamento",
          {{" Crédito em Conta", "01"}, {"Pagamento de Aluguel", "02"}, {"Pagamento de Duplicatas", "03"}}, 430, 4, 420, 80, 1);
    // Sicoob
    painel("PnlFavorecidoCPF_CNPJSicoob", "TbSSicoob", 440, 0, 440, 48);
    rotulo(nullptr, "PnlFavorecidoCPF_CNPJSicoob", "Favorecido", 4, 2);
    edit(nullptr, "PnlFavorecidoCPF_CNPJSicoob", "RAZAO_SOCIAL_FAVORECIDO", 4, 18, 260);
    edit(nullptr, "PnlFavorecidoCPF_CNPJSicoob", "CNPJ_CPF_FAVORECIDO", 270, 18, 150);
    grupo("cxDBRadioGroup28", "TbSCreditoCCSicoob", "CODIGO_COMPENSACAO", "Câmara de Compensação", {{"DOC", "700"}, {"TED", "018"}},
          4, 4);
    contas("TbSCreditoCCSicoob", "DBEdit156", "SpeedButton29", "edtSicoobAgenciaFornecedor", "edtSicoobDigitoAgenciaFornecedor",
           "edtSicoobContaCorrenteFornecedor", "edtSicoobDigitoContaCorrenteFornecedor");
    tributo("TbSTributoSicoob", "LblExercicioSicoob", "DBEditExercicioSicoob",
            {"Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25"});
    if (auto *t = Find<TTabSheet>(QStringLiteral("TbSTributoSicoob"))) t->SetCaption(QStringLiteral("Tributo "));
    for (const char *n : {"tabBanrisulContaCorrente", "tabSofisaContaCorrente", "TbSCreditoCCSicoob", "tabSafraContaCorrente"})
        if (auto *t = Find<TTabSheet>(QString::fromLatin1(n))) t->SetCaption(QStringLiteral("Crédito em Conta Corrente"));
    for (const char *n : {"tabBanrisulContasTributosComCodigoBarras", "tabSofisaContasTributosComCodigoBarras",
                          "TbSContasTributosComCodigoBarrasSicoob"})
        if (auto *t = Find<TTabSheet>(QString::fromLatin1(n))) t->SetCaption(QStringLiteral("Contas e Tributos com Código de Barras"));
    for (const char *n : {"tabBanrisulTributo", "tabSofisaTributo"})
        if (auto *t = Find<TTabSheet>(QString::fromLatin1(n))) t->SetCaption(QStringLiteral("Tributo"));
    if (auto *t = Find<TTabSheet>(QStringLiteral("tabSofisaPIX"))) t->SetCaption(QStringLiteral("PIX"));
    // the Citibank branch of an administrative cheque
    if (auto *pnl = Find<TWinControl>(QStringLiteral("TabCreditoCCCtb"))) {
        auto *p = Make<TPanel>(this, QStringLiteral("pnlFilialCCCtb"), pnl);
        p->SetBounds(4, 56, 430, 44);   // under the account kind
        rotulo(nullptr, "pnlFilialCCCtb", "Código Filial", 4, 2);
        auto *e = edit("dbeFilialCitiBank", "pnlFilialCCCtb", "CODIGO_FILIAL", 4, 18, 60);
        auto *b = botao("psqFilialCitiBank", "pnlFilialCCCtb", 66, 18);
        rotulo("lblFilialCitiBank", "pnlFilialCCCtb", "", 94, 22);
        e->OnExit = [this](TObject *s) { dbeFilialCitiBankExit(s); };
        e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) b->Click();
        };
        b->OnClick = [this, e](TObject *) {
            if (e->CanFocus()) e->SetFocus();
            if (!F_PesquisaGlobal) return;
            F_PesquisaGlobal->Query->SetSQLText(SQL_FilialCitiBank);
            F_PesquisaGlobal->ResultField = 1;
            F_PesquisaGlobal->WordSearch = false;
            const QVariant v = F_PesquisaGlobal->Open();
            if (v.isNull() || !v.isValid() || EstadoLinha() == Estado::Navegacao) return;
            MainTable->FieldByName(QStringLiteral("CODIGO_FILIAL")).SetAsString(v.toString());
            dbeFilialCitiBankExit(e);
        };
    }
}

// The payee-bank edits of the account sheets, their lookups and F3.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaPesquisas() {
    struct Conta {
        const char *edit, *botao;
        VarianteBanco variante;
    };
    const Conta contas[] = {
        {"dbeCodBancoForn", "psqBancoBB1", VarianteBanco::Brasil},
        {"dbeCodBancoFornReal", "psqBancoReal1", VarianteBanco::Padrao},
        {"dbeCodBancoFornUnb", "psqBancoUnb1", VarianteBanco::Padrao},
        {"dbeCodBancoFornCtb", "psqBancoCtb1", VarianteBanco::Padrao},
        {"dbeCodBancoFornItau", "psqBancoItau1", VarianteBanco::Padrao},
        {"dbeCodBancoFornSantander", "psqBancoSantander1", VarianteBanco::Padrao},
        {"dbeCodBancoFornBradesco", "psqBancoBradesco", VarianteBanco::Bradesco},
        {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", VarianteBanco::Estrita},
        {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", VarianteBanco::Estrita},
        {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", VarianteBanco::Estrita},
        {"DBEdit156", "SpeedButton29", VarianteBanco::Estrita},
    };
    for (const Conta &c : contas) {
        auto *e = Find<TDBEdit>(QString::fromLatin1(c.edit));
        if (!e) continue;
        auto *b = Find<TSpeedButton>(QString::fromLatin1(c.botao));
        if (!b) {
            b = Make<TSpeedButton>(this, QString::fromLatin1(c.botao), e->Parent());
            b->SetCaption(QStringLiteral("..."));
            b->SetBounds(e->Left() + e->Width() + 2, e->Top(), 23, 22);
        }
        const QString nome = QString::fromLatin1(c.edit);
        const VarianteBanco v = c.variante;
        e->OnExit = [this, nome, v](TObject *) { SaidaBancoConta(nome, v); };
        const bool real = nome == QLatin1String("dbeCodBancoFornReal");
        e->OnKeyDown = [b, real](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3 && (!real || b->Enabled())) b->Click();
        };
        b->OnClick = [this, e](TObject *) {
            if (e->CanFocus()) e->SetFocus();
            const QVariant r = PesquisaBanco(false);
            if (r.isNull() || !r.isValid() || EstadoLinha() == Estado::Navegacao) return;
            MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetValue(r);
            e->OnExit(e);
        };
    }
    DBEdit2->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) SpeedButton6->Click();
    };
    // PIX key edits: the filter and the length by kind
    for (const char *memo : {"DBM_chave_pix", "memoChave", "edt_Sofisa_chave_pix", "edt_Banrisul_chave_pix"}) {
        auto *m = Find<TDBMemo>(QString::fromLatin1(memo));
        if (!m) continue;
        m->OnExit = [this](TObject *o) { ChavePixExit(o); };
        m->OnKeyPress = [this, m](TObject *, char &Key) {
            if (!MainTable || !MainTable->Active()) return;
            QString texto = m->Text();
            const QString antes = texto;
            if (!FiltraTeclaChave(MainTable->FieldByName(QStringLiteral("TIPO_CHAVE")).AsString().trimmed(), texto,
                                  QChar::fromLatin1(Key))) {
                Key = 0;
                return;
            }
            if (texto != antes) m->SetText(texto);
        };
    }
    if (auto *g = Find<TDBRadioGroup>(QStringLiteral("cxTipoChave")))
        g->OnClick = [this](TObject *) { TamanhoChave(QStringLiteral("cxTipoChave"), QStringLiteral("memoChave"), true); };
    if (auto *g = Find<TDBRadioGroup>(QStringLiteral("cxDBRG_tipo_chave_pix")))
        g->OnClick = [this](TObject *) { TamanhoChave(QStringLiteral("cxDBRG_tipo_chave_pix"), QStringLiteral("DBM_chave_pix"), false); };
    // the bank register beside the paying bank and on each slip sheet
    for (const char *n : {"SpeedButton7", "cadBanco", "SpeedButton15", "SpeedButton17", "SpeedButton19", "SpeedButton21",
                          "SpeedButton14", "SpeedButton25", "SpeedButton5", "SpeedButton11", "SpeedButton31", "SpeedButton36",
                          "SpeedButton35", "btnCadastraBancoSafra"})
        if (auto *b = Find<TSpeedButton>(QString::fromLatin1(n))) b->OnClick = [this](TObject *) { CadastroBancos(); };
}

// A change of key kind sets the key's length; on the Itaú sheet it empties the key.
void TF_Titulo_Pagar_Detalhe_Modalidade::TamanhoChave(const QString &grupo, const QString &memo, bool esvazia) {
    auto *g = Find<TDBRadioGroup>(grupo);
    auto *m = Find<TDBMemo>(memo);
    if (!g || !m) return;
    const QString tipo = g->ItemIndex() >= 0 && g->ItemIndex() < g->Values()->Count() ? g->Values()->Strings(g->ItemIndex())
                                                                                      : QString();
    m->SetMaxLength(TamanhoMaximoChave(tipo));
    if (esvazia && MainTable && EstadoLinha() != Estado::Navegacao) MainTable->FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
}

// The bank register, shown modally and freed when it closes; the next bank
// search reads the banks again.
void TF_Titulo_Pagar_Detalhe_Modalidade::CadastroBancos() {
    F_Banco = CreateForm<TF_Banco>(Application);
    try {
        F_Banco->ShowModal();
    } catch (...) {
        FreeAndNil(F_Banco);
        throw;
    }
    FreeAndNil(F_Banco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit() {
    if (!MainTable || EstadoLinha() == Estado::Navegacao) return;
    if (!MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).AsString().trimmed().isEmpty())
        MainTable->FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetAsString(QStringLiteral("F"));
}

// ---------------------------------------------------------------- slips: cut and check

void TF_Titulo_Pagar_Detalhe_Modalidade::Lampada(TWinControl *pai, const QString &nome, const QString &rotulo,
                                                 const QString &texto, int x, int y) {
    auto *led = Make<serial::TComLed>(this, nome, pai);
    led->SetBounds(x, y, 16, 16);
    auto *l = Make<TLabel>(this, rotulo, pai);
    l->SetCaption(texto);
    l->SetBounds(x + 20, y + 2, 160, 13);
    // each lamp's own label follows it
    led->OnChange = [l](TObject *, bool ligado) {
        l->SetCaption(ligado ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado"));
    };
    lampadas_.push_back(led);
}

namespace {
const FolhaBoleto *FolhaPorNome(const QString &folha) {
    for (const FolhaBoleto &f : FolhasBoleto())
        if (folha == QLatin1String(f.folha)) return &f;
    return nullptr;
}
} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarExit(const QString &folha) {
    const FolhaBoleto *f = FolhaPorNome(folha);
    if (!f || !MainTable || !MainTable->Active()) return;
    auto *cod = Find<TEdit>(QString::fromLatin1(f->codBar));
    auto *layout = Find<TRadioGroup>(QString::fromLatin1(f->layout));
    const QString texto = cod->Text();
    if (BancoDeDados(f->aba)) {
        auto *banco = Find<TDBEdit>(QString::fromLatin1(f->banco));
        if (banco && banco->Text().trimmed().isEmpty() && !texto.trimmed().isEmpty()) {
            Application->MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"),
                                    QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
            if (banco->CanFocus()) banco->SetFocus();
            data::Abort();
        }
    }
    const qint64 bancoModalidade = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsLargeInt();
    const QString modalidade = MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
    const bool linha = layout && layout->ItemIndex() == 1;
    if (!texto.isEmpty() && ModalidadeConferida(int(bancoModalidade), leiaute_pagfor, modalidade)) {
        const QString msg = ConfereCodigoBoleto(texto, linha);
        if (!msg.isEmpty()) {
            MessageDlg(msg, mtError, {mbOK});
            if (cod->CanFocus()) cod->SetFocus();
            data::Abort();
        }
        if (bancoModalidade == 33 && EstadoLinha() != Estado::Navegacao)
            MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"))
                .SetAsString(linha ? LinhaDigitavelParaCodigoBarras(texto) : texto);
    }
    if (linha && !texto.isEmpty() && texto != QLatin1String("!")) SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    if (!MainTable || !MainTable->Active()) return;
    const FolhaBoleto *f = FolhaDoBanco(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsLargeInt(),
                                        leiaute_pagfor);
    if (!f) return;
    auto *cod = Find<TEdit>(QString::fromLatin1(f->codBar));
    auto *layout = Find<TRadioGroup>(QString::fromLatin1(f->layout));
    const QString texto = cod ? cod->Text() : QString();
    if (texto.isEmpty() || texto == QLatin1String("!")) return;
    const QVector<PecaBoleto> pecas = PecasDoTipoCodBar(MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsLargeInt(),
                                                         layout ? std::max(0, layout->ItemIndex()) : 0);
    if (!pecas.isEmpty() && EstadoLinha() != Estado::Navegacao) {
        QStringList numericos;
        for (const PecaBoleto &p : pecas)
            if (data::TField *c = MainTable->FindField(p.nomeCampo);
                c && (c->DataType() == data::TFieldType::ftFloat || c->DataType() == data::TFieldType::ftBCD))
                numericos << p.nomeCampo;
        QVariantMap colunas;
        try {
            colunas = CortaCodigoBoleto(texto, pecas, numericos);
        } catch (const data::EAbort &) {
            throw;
        } catch (const data::Exception &e) {
            MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
            CarregaCamposBoleto();
            data::Abort();
        }
        for (auto it = colunas.begin(); it != colunas.end(); ++it)
            if (data::TField *c = MainTable->FindField(it.key())) {
                if (it.value().isNull()) c->Clear();
                else if (it.value().userType() == qMetaTypeId<Currency>()) c->SetAsCurrency(it.value().value<Currency>());
                else c->SetAsString(it.value().toString());
            }
    }
    CarregaCamposBoleto();
}

// The grid's values back into the line: every row, or the current one.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    if (escrevendoGrid_ || !MainTable || EstadoLinha() == Estado::Navegacao || !Q_Grid->Active() || Q_Grid->IsEmpty()) return;
    escrevendoGrid_ = true;
    auto escreve = [this] {
        const QString campo = Q_Grid->FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
        data::TField *c = campo.isEmpty() ? nullptr : MainTable->FindField(campo);
        if (!c) return;
        QString valor = Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO")).AsString().trimmed();
        const bool numero = c->DataType() == data::TFieldType::ftFloat || c->DataType() == data::TFieldType::ftBCD ||
                            c->DataType() == data::TFieldType::ftCurrency || c->DataType() == data::TFieldType::ftInteger ||
                            c->DataType() == data::TFieldType::ftLargeint;
        if (valor.isEmpty()) c->Clear();
        else c->SetAsString(numero ? valor.replace(QLatin1Char(','), QLatin1Char('.')) : valor);
    };
    try {
        if (todosCampos) {
            const data::TBookmark marca = Q_Grid->GetBookmark();
            for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) escreve();
            Q_Grid->GotoBookmark(marca);
        } else {
            escreve();
        }
    } catch (...) {
        escrevendoGrid_ = false;
        throw;
    }
    escrevendoGrid_ = false;
}

// ---------------------------------------------------------------- bills and tributes

void TF_Titulo_Pagar_Detalhe_Modalidade::ConstroiFolhasContas() {
    data::TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
    for (const FolhaContas &f : FolhasContas()) {
        auto *s = Find<TTabSheet>(QString::fromLatin1(f.folha));
        if (!s) continue;
        s->SetCaption(QStringLiteral("Contas e Tributos com Código de Barras"));
        auto *layout = Make<TRadioGroup>(this, QString::fromLatin1(f.layout), s);
        layout->SetCaption(QStringLiteral(" Tipo Lay-Out "));
        layout->SetColumns(2);
        layout->Items()->Assign(QStringList{QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
        layout->SetItemIndex(0);
        layout->SetBounds(4, 4, 260, 40);
        auto edit = [&](const char *nome, const char *campo, int x, int y, int w) {
            auto *e = Make<TDBEdit>(this, QString::fromLatin1(nome), s);
            e->SetDataSource(ds);
            e->SetDataField(QString::fromLatin1(campo));
            e->SetBounds(x, y, w, 21);
            return e;
        };
        auto *cod = edit(f.codBar, "CODIGO_BARRA_BOLETO", 4, 64, 420);
        cod->SetMaxLength(48);
        QVector<TDBEdit *> blocos;
        const char *campos[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"};
        const char *nomes[] = {f.b1, f.b2, f.b3, f.b4};
        for (int i = 0; i < 4; ++i) {
            blocos << edit(nomes[i], campos[i], 4 + i * 110, 108, 104);
            blocos.back()->SetMaxLength(12);
        }
        edit(f.venc, "DATA_VENCIMENTO_BOLETO", 4, 152, 100);
        edit(f.valor, "VALOR", 120, 152, 110);
        if (*f.pagamento) edit(f.pagamento, "DATA_PAGAMENTO_BOLETO", 240, 152, 100);
        if (*f.led) Lampada(s, QString::fromLatin1(f.led), QString::fromLatin1(f.rotuloLed), QStringLiteral("Leitor CodBar"), 620, 20);
        auto *limpaCod = Make<TSpeedButton>(this, QString::fromLatin1(f.limpaCod), s);
        limpaCod->SetCaption(QStringLiteral("X"));
        limpaCod->SetBounds(426, 64, 23, 22);
        auto *limpaLinha = Make<TSpeedButton>(this, QString::fromLatin1(f.limpaLinha), s);
        limpaLinha->SetCaption(QStringLiteral("X"));
        limpaLinha->SetBounds(446, 108, 23, 22);
        const Aba aba = f.aba;
        layout->OnClick = [this, layout](TObject *) {
            AplicaLayoutCtaTriComCodigoBarra(layout->ItemIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L"));
        };
        cod->OnExit = [this, aba](TObject *) { ContasCodBarExit(aba); };
        for (TDBEdit *b : blocos) b->OnExit = [this, aba, b](TObject *) { ContasBlocoExit(aba, b); };
        limpaCod->OnClick = [this, cod](TObject *) {
            cod->SetText(QString());
            if (cod->CanFocus()) cod->SetFocus();
            if (EstadoLinha() != Estado::Navegacao) MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).Clear();
        };
        limpaLinha->OnClick = [this, blocos](TObject *) {
            for (TDBEdit *b : blocos) b->SetText(QString());
            if (EstadoLinha() != Estado::Navegacao) MainTable->FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).Clear();
        };
    }
}

QDate TF_Titulo_Pagar_Detalhe_Modalidade::EmissaoDoTitulo() const {
    data::TQuery *t = TituloDaLista(Detalhe);
    data::TField *f = t ? t->FindField(QStringLiteral("DATA_EMISSAO")) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime().date() : QDate();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaLayoutCtaTriComCodigoBarra(const QString &letra) {
    if (!MainTable || !MainTable->Active()) return;
    const FolhaContas *f = ContasDoBanco(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsLargeInt());
    if (!f) return;
    const bool barra = letra == QLatin1String("B");
    if (auto *c = Find<TControl>(QString::fromLatin1(f->codBar))) LiberaEdicao(c, barra);
    for (const char *b : {f->b1, f->b2, f->b3, f->b4})
        if (auto *c = Find<TControl>(QString::fromLatin1(b))) LiberaEdicao(c, !barra);
    if (auto *c = Find<TControl>(QString::fromLatin1(f->venc)))
        LiberaEdicao(c, !CodBarFEBRABANComVencimento(MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString(),
                                                     EmissaoDoTitulo()));
    if (auto *c = Find<TControl>(QString::fromLatin1(f->valor))) LiberaEdicao(c, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ContasCodBarExit(Aba aba) {
    const FolhaContas *f = nullptr;
    for (const FolhaContas &x : FolhasContas())
        if (x.aba == aba) f = &x;
    auto *cod = f ? Find<TDBEdit>(QString::fromLatin1(f->codBar)) : nullptr;
    if (!cod || !MainTable || !MainTable->Active()) return;
    const QString texto = cod->Text().trimmed();
    if (texto.isEmpty()) return;
    TCodBarFEBRABAN r;
    try {
        r = DecompoeCodBarFEBRABAN(texto, EmissaoDoTitulo());
    } catch (const data::EAbort &) {
        throw;
    } catch (const data::Exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
        data::Abort();
    }
    if (EstadoLinha() == Estado::Navegacao) return;
    auto c = [&](const char *n) -> data::TField & { return MainTable->FieldByName(QString::fromLatin1(n)); };
    c("CODIGO_BARRA_BOLETO").SetAsString(texto);
    if (r.DataVencimento.isValid()) c("DATA_VENCIMENTO_BOLETO").SetAsDateTime(QDateTime(r.DataVencimento, QTime()));
    c("LINHA_DIGITAVEL_BLOCO1").SetAsString(r.linhaDigitavelBloco1);
    c("LINHA_DIGITAVEL_BLOCO2").SetAsString(r.linhaDigitavelBloco2);
    c("LINHA_DIGITAVEL_BLOCO3").SetAsString(r.linhaDigitavelBloco3);
    c("LINHA_DIGITAVEL_BLOCO4").SetAsString(r.linhaDigitavelBloco4);
    c("LINHA_DIGITAVEL_BOLETO").SetAsString(r.LinhaDigitavel());
    c("VALOR").SetAsCurrency(r.Valor);
    if (aba == Aba::Santander) c("VALOR_DOCUMENTO").SetAsCurrency(r.Valor);
    if (auto *v = Find<TControl>(QString::fromLatin1(f->venc))) LiberaEdicao(v, !r.DataVencimento.isValid());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ContasBlocoExit(Aba aba, TDBEdit *bloco) {
    const FolhaContas *f = nullptr;
    for (const FolhaContas &x : FolhasContas())
        if (x.aba == aba) f = &x;
    if (!f || !MainTable || !MainTable->Active()) return;
    auto *layout = Find<TRadioGroup>(QString::fromLatin1(f->layout));
    if (!layout || layout->ItemIndex() != 1 || bloco->Text().isEmpty()) return;
    auto *b1 = Find<TDBEdit>(QString::fromLatin1(f->b1));
    const QString msg = ConfereBlocoArrecadacao(bloco->Text(), b1->Text());
    if (!msg.isEmpty()) {
        const bool doBloco1 = msg.contains(QLatin1String("Bloco 1"));
        const bool digito = msg.contains(QLatin1String("Verificardo"));
        MessageDlg(msg, digito ? mtError : mtWarning, {mbOK});
        TWinControl *foco = bloco;
        if (f->focoNoCodigo && doBloco1) foco = Find<TWinControl>(QString::fromLatin1(f->codBar));
        else if (f->focoNoCodigo && digito) foco = b1;
        if (foco && foco->CanFocus()) foco->SetFocus();
        data::Abort();
    }
    QString linha;
    for (const char *n : {f->b1, f->b2, f->b3, f->b4}) linha += Find<TDBEdit>(QString::fromLatin1(n))->Text();
    if (linha.size() != 48 || EstadoLinha() == Estado::Navegacao) return;
    QString barra;
    for (int i = 0; i < 4; ++i) barra += linha.mid(i * 12, 11);
    MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).SetAsString(barra);
    if (auto *cod = Find<TDBEdit>(QString::fromLatin1(f->codBar))) cod->SetText(barra);
    ContasCodBarExit(aba);
}

// The payment codes of the tribute sheets and the Unibanco GPS lists.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaCodigosPagamento() {
    struct Codigo {
        const char *edit, *botao, *rotulo, *folha;
    };
    // the generic tribute panels of Itaú and Bradesco carry the code edit
    for (const char *suf : {"Itau", "Bradesco"}) {
        const QString s = QString::fromLatin1(suf);
        if (auto *e = Find<TDBEdit>("edt_codpag" + s)) {
            e->SetName("dbtCodigoPagamento" + s);
            auto *b = Make<TSpeedButton>(this, "psqCodigoPagamento" + s, e->Parent());
            b->SetCaption(QStringLiteral("..."));
            b->SetBounds(e->Left() + e->Width() + 2, e->Top(), 23, 22);
            auto *d = Make<TDBText>(this, s == QLatin1String("Itau") ? QStringLiteral("lblCodigoPagamentoItau") : QStringLiteral("DBText22"),
                                    e->Parent());
            d->SetDataSource(Detalhe->DS_Titulo_Modalidade);
            d->SetDataField(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
            d->SetBounds(b->Left() + 26, e->Top() + 4, 300, 13);
        }
    }
    // HSBC's federal tributes
    if (auto *t = Find<TWinControl>(QStringLiteral("TabSheet1"))) {
        auto *l = Make<TLabel>(this, QStringLiteral("Label17"), t);
        l->SetCaption(QStringLiteral("Código Pagamento INSS"));
        l->SetBounds(4, 200, 150, 13);
        auto *e = Make<TDBEdit>(this, QStringLiteral("DBEdit11"), t);
        e->SetDataSource(Detalhe->DS_Titulo_Modalidade);
        e->SetDataField(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
        e->SetBounds(4, 216, 80, 21);
        auto *b = Make<TSpeedButton>(this, QStringLiteral("SpeedButton9"), t);
        b->SetCaption(QStringLiteral("..."));
        b->SetBounds(86, 216, 23, 22);
        auto *d = Make<TDBText>(this, QStringLiteral("DBText4"), t);
        d->SetDataSource(Detalhe->DS_Titulo_Modalidade);
        d->SetDataField(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
        d->SetBounds(112, 220, 300, 13);
    }
    const Codigo codigos[] = {
        {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento", ""},
        {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento", ""},
        {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25", ""},
        {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", "lblCodigoPagamentoItau", ""},
        {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", "DBText22", ""},
        {"DBEdit11", "SpeedButton9", "DBText4", ""},
    };
    for (const Codigo &c : codigos) {
        auto *e = Find<TDBEdit>(QString::fromLatin1(c.edit));
        auto *b = Find<TSpeedButton>(QString::fromLatin1(c.botao));
        if (!e || !b) continue;
        const bool hsbc = QLatin1String(c.edit) == QLatin1String("DBEdit11");
        e->OnExit = [this, hsbc](TObject *) { CodigoPagamentoExit(hsbc); };
        e->OnKeyDown = [b, hsbc](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3 && (hsbc || (b->Enabled() && b->Visible()))) b->Click();
        };
        b->OnClick = [this, e, hsbc](TObject *) {
            if (e->CanFocus()) e->SetFocus();
            if (!F_PesquisaGlobal) return;
            F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
                "SELECT /*PRG #4044*/ codigo AS \"Código\", SUBSTR(descricao, 1, 250) AS \"Descrição\""
                " FROM VORNA_RH.PARAMETRO_PAGAMENTO_INSS WHERE descricao LIKE :WordSearch ORDER BY codigo"));
            F_PesquisaGlobal->ResultField = 1;
            F_PesquisaGlobal->WordSearch = true;
            const QVariant v = F_PesquisaGlobal->Open();
            if (v.isNull() || !v.isValid() || EstadoLinha() == Estado::Navegacao) return;
            MainTable->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).SetValue(v);
            CodigoPagamentoExit(hsbc);
        };
    }
    // Unibanco: the GPS payment code and the document kind, from the fixed list
    if (auto *t = Find<TWinControl>(QStringLiteral("TabTributoUnb"))) {
        auto par = [&](const char *nomeEdit, const char *campo, const char *nomeBotao, const char *texto, int y, int coluna) {
            auto *l = Make<TLabel>(this, QString(), t);
            l->SetCaption(QString::fromUtf8(texto));
            l->SetBounds(540, y, 200, 13);
            auto *e = Make<TDBEdit>(this, QString::fromLatin1(nomeEdit), t);
            e->SetDataSource(Detalhe->DS_Titulo_Modalidade);
            e->SetDataField(QString::fromLatin1(campo));
            e->SetBounds(540, y + 16, 80, 21);
            auto *b = Make<TSpeedButton>(this, QString::fromLatin1(nomeBotao), t);
            b->SetCaption(QStringLiteral("..."));
            b->SetBounds(622, y + 16, 23, 22);
            const QString nomeCampo = QString::fromLatin1(campo);
            b->OnClick = [this, e, coluna, nomeCampo](TObject *) {
                if (e->CanFocus()) e->SetFocus();
                if (!F_PesquisaGlobal) return;
                F_PesquisaGlobal->Query->SetSQLText(SQL_TipoDocUnb);
                F_PesquisaGlobal->ResultField = coluna;
                F_PesquisaGlobal->WordSearch = false;
                const QVariant v = F_PesquisaGlobal->Open();
                if (v.isNull() || !v.isValid() || EstadoLinha() == Estado::Navegacao) return;
                MainTable->FieldByName(nomeCampo).SetAsString(v.toString());
            };
            e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
                if (Key == VK_F3 && b->Visible()) b->Click();
            };
            return e;
        };
        par("dbeCodReceitaUnb", "CODIGO_RECEITA_TRIBUTO", "psqCodPagGPSUnb", "Código Receita (Tributo)", 4, 1)->SetCharCase(ecUpperCase);
        par("dbeTipoDocUnb", "TIPO_DOCUMENTO", "psqTipoDocUnb", "Tipo Documento", 48, 3);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit(bool hsbc) {
    if (!MainTable || EstadoLinha() == Estado::Navegacao) return;
    data::TField &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    if (Vazio(codigo.Value()) || codigo.AsString().trimmed() == QLatin1String("0")) return;
    try {
        auto q = titulos::Consulta({QStringLiteral("SELECT /*PRG #4044*/ ID_PARAMETRO_PAGAMENTO_INSS, SUBSTR(DESCRICAO, 1, 250) AS DESCRICAO"),
                                    QStringLiteral("  FROM VORNA_RH.PARAMETRO_PAGAMENTO_INSS WHERE CODIGO = :codigo")});
        q->ParamByName(QStringLiteral("codigo")).SetAsString(QString::number(codigo.AsString().trimmed().toLongLong()));
        q->Open();
        data::TField &descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
        data::TField &id = MainTable->FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"));
        if (!q->IsEmpty()) {
            id.SetValue(q->FieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).Value());
            descricao.SetValue(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
        } else if (hsbc) {
            descricao.Clear();
        } else {
            MessageDlg(QStringLiteral("Atenção! \r\nCódigo de Pagamento não localizado!"), mtError, {mbOK});
            id.Clear();
            descricao.Clear();
        }
    } catch (const data::EAbort &) {
        throw;
    } catch (...) {
    }
}

// ---------------------------------------------------------------- the reader

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString &Str) {
    const QString leitura = Str.trimmed();
    if (!MainTable || !MainTable->Active()) return;
    const QString nome = EditDaLeitura(int(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsLargeInt()),
                                       MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString(), leiaute_pagfor);
    auto *e = nome.isEmpty() ? nullptr : Find<TCustomEdit>(nome);
    if (!e) {
        MessageDlg(QStringLiteral("Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!"), mtError, {mbOK});
        return;
    }
    e->SetText(leitura);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick() {
    try {
        if (ComPortLeitor->Connected()) ComPortLeitor->Close();
        ComPortLeitor->ShowSetupDialog();
        if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
    } catch (const data::EAbort &) {
    } catch (...) {
    }
}


// ---------------------------------------------------------------- Bradesco Pagfor and HSBC sheets

void TF_Titulo_Pagar_Detalhe_Modalidade::ConstroiFolhasFixas() {
    data::TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
    auto pai = [&](const char *n) { return Find<TWinControl>(QString::fromLatin1(n)); };
    auto edit = [&](const char *nome, const char *folha, const char *campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, QString::fromLatin1(nome), pai(folha));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->SetBounds(x, y, w, 21);
        return e;
    };
    auto rotulo = [&](const char *nome, const char *folha, const char *texto, int x, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), pai(folha));
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(x, y, 200, 13);
        return l;
    };
    auto grupo = [&](const char *nome, const char *folha, const char *campo, const char *titulo,
                     std::initializer_list<std::pair<const char *, const char *>> itens, int x, int y, int w = 420) {
        auto *g = GrupoDeDados(this, pai(folha), ds, nome, campo, titulo, itens);
        g->SetColumns(std::min<int>(3, int(itens.size())));
        g->SetBounds(x, y, w, 60);
        return g;
    };
    auto botao = [&](const char *nome, const char *folha, int x, int y) {
        auto *b = Make<TSpeedButton>(this, QString::fromLatin1(nome), pai(folha));
        b->SetCaption(QStringLiteral("..."));
        b->SetBounds(x, y, 23, 22);
        return b;
    };
    const std::initializer_list<std::pair<const char *, const char *>> documentos = {
        {"01- Nota Fiscal / Fatura", "01"}, {"02 - Fatura", "02"}, {"03 - Nota Fiscal", "03"}, {"04 - Duplicata", "04"},
        {"05 - Outros", "05"}};
    if (pai("TabSheet_cc")) {
        // credit in account
        rotulo("Label45", "TabSheet_cc", "Tipo de Documento", 4, 4);
        grupo("AdrockRadioGroup5", "TabSheet_cc", "TIPO_DOCUMENTO", "", documentos, 4, 20, 434);
        rotulo("Label3", "TabSheet_cc", "Hora Consulta Saldo", 440, 4);
        edit("AdrockDBDateTimeEdit1", "TabSheet_cc", "HORA_CONSULTA_SALDO", 440, 20, 80);
        // DOC / TED
        grupo("AdrockRadioGroup2", "TabSheet_doc", "CAMPO_LIVRE", "Tipo DOC/TED",
              {{"C (Outra Titularidade)", "C"}, {"D (Mesma Titularidade)", "D"}}, 4, 4)
            ->OnClick = [this](TObject *) { AdrockRadioGroup2Click(); };
        Find<TDBRadioGroup>(QStringLiteral("AdrockRadioGroup2"))->OnExit = [this](TObject *) { AdrockRadioGroup2Exit(); };
        grupo("AdrockRadioGroup4", "TabSheet_doc", "FINALIDADE_DOC", "Finalidade",
              {{"Crédito em Conta Corrente", "1"}, {"DOC para Depósito Judicial", "12"}}, 4, 70);
        grupo("AdrockDBRadioGroup1", "TabSheet_doc", "TIPO_CONTA", "Tipo Conta",
              {{"Conta Corrente Individual", "01"}, {"Conta Poupança Individual", "02"},
               {"Cota Depósito judicial/Dep. consignação Individual", "03"}, {"Conta Corrente Conjunta", "11"},
               {"Conta Poupança Conjunta", "12"}, {"Conta depósito judicial/Dep. consignação conjunta", "13"}},
              4, 136, 860);
        rotulo("Label2", "TabSheet_doc", "Hora Consulta Saldo", 440, 4);
        auto *hora = edit("AdrockDBDateTimeEdit4", "TabSheet_doc", "HORA_CONSULTA_SALDO", 440, 20, 80);
        hora->OnExit = [this](TObject *) { AdrockDBDateTimeEdit4Exit(); };
        edit("DBEdit26", "TabSheet_doc", "CODIGO_BANCO_FORNECEDOR", 540, 20, 50);
        botao("SpeedButton3", "TabSheet_doc", 592, 20)->OnClick = [this](TObject *) {
            if (auto *e = Find<TDBEdit>(QStringLiteral("DBEdit26"))) if (e->CanFocus()) e->SetFocus();
            const QVariant r = PesquisaBanco(false);
            if (r.isNull() || !r.isValid() || EstadoLinha() == Estado::Navegacao) return;
            MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetValue(r);
            if (auto *e19 = Find<TDBEdit>(QStringLiteral("DBEdit19")); e19 && !e19->Text().trimmed().isEmpty()) e19->OnExit(e19);
        };
        // cheque order
        rotulo("Label_Instrucao", "TabSheet_ChequeOp", "Instrução", 4, 4);
        edit("Edit1", "TabSheet_ChequeOp", "INSTRUCAO", 4, 20, 200);
        // tracked slips (DDA)
        grupo("cxDBRadioGroup10", "TabDDA", "TIPO_CONTA", "Tipo da Conta", {{"1 - Conta Corrente", "1"}, {"2 - Poupança", "2"}}, 4, 4)
            ->OnExit = [this](TObject *) { cxDBRadioGroup10Exit(); };
        grupo("cxDBRadioGroup18", "TabDDA", "TIPO_DOCUMENTO", "Tipo Documento", documentos, 4, 70, 434);
        edit("DBEdit115", "TabDDA", "CODIGO_BANCO_FORNECEDOR", 440, 20, 50)->OnExit = [this](TObject *) { DBEdit115Exit(); };
        auto *p14 = Make<TPanel>(this, QStringLiteral("Panel14"), pai("TabDDA"));
        p14->SetBounds(440, 50, 420, 140);
        const std::pair<const char *, const char *> dda[] = {{"MOEDA", "Moeda"}, {"CAMPO_LIVRE", "Campo Livre"},
                                                             {"DIGITO_CODIGO_BARRA", "Dígito"},
                                                             {"RECONHECIMENTO_DIVIDA", "Reconhecimento Dívida"},
                                                             {"CODIGO_MOTIVO_ALEGACAO", "Código Motivo Alegação"}};
        int y = 4;
        for (const auto &[campo, texto] : dda) {
            auto *l = Make<TLabel>(this, QString(), p14);
            l->SetCaption(QString::fromUtf8(texto));
            l->SetBounds(4, y + 4, 150, 13);
            auto *e = Make<TDBEdit>(this, QString(), p14);
            e->SetDataSource(ds);
            e->SetDataField(QString::fromLatin1(campo));
            e->SetBounds(160, y, 200, 21);
            y += 26;
        }
    }
    if (pai("TabSheet1")) {
        // HSBC credits, DOC and tributes
        grupo("AdrockDBRadioGroup12", "TabSheet1", "FINALIDADE_DOC", "Finalidade",
              {{"Crédito em Conta Corrente", "20"}, {"Pagamento da Guia da Previdência Social", "95"}}, 4, 4)
            ->SetColumns(1);
        grupo("AdrockDBRadioGroup6", "TabSheet1", "TIPO_CONTA", "Tipo da Conta",
              {{"Conta Corrente", "1"}, {"Conta Poupança", "2"}}, 4, 70)
            ->OnExit = [this](TObject *) {
                if (MainTable && EstadoLinha() != Estado::Navegacao &&
                    Vazio(MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC")).Value()))
                    MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC")).SetValue(20);
            };
        rotulo(nullptr, "TabSheet1", "Agência / Conta", 440, 4);
        edit("DBEdit7", "TabSheet1", "CODIGO_AGENCIA_FORNECEDOR", 440, 20, 60);
        edit("DBEdit9", "TabSheet1", "DIGITO_AGENCIA_FORNECEDOR", 504, 20, 24);
        edit("DBEdit8", "TabSheet1", "CONTA_CORRENTE_FORNECEDOR", 532, 20, 110);
        edit("DBEdit10", "TabSheet1", "DIGITO_CONTA_FORNECEDOR", 646, 20, 24);
        rotulo(nullptr, "TabSheet1", "Valor", 440, 48);
        edit("DBEdit3", "TabSheet1", "VALOR", 440, 64, 110);
    }
}

// "Tipo DOC/TED": the purposes of a DOC to the same holder are two.
void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click() {
    auto *g = Find<TDBRadioGroup>(QStringLiteral("AdrockRadioGroup2"));
    if (!g) return;
    const bool mesma = g->ItemIndex() == 1;
    if (auto *g3 = Find<TControl>(QStringLiteral("AdrockRadioGroup3"))) g3->SetVisible(!mesma);
    if (auto *g4 = Find<TControl>(QStringLiteral("AdrockRadioGroup4"))) g4->SetVisible(mesma);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit() {
    if (!MainTable || EstadoLinha() == Estado::Navegacao) return;
    if (!Vazio(MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC")).Value())) return;
    MainTable->FieldByName(QStringLiteral("FINALIDADE_DOC")).SetValue(1);
    auto *g3 = Find<TWinControl>(QStringLiteral("AdrockRadioGroup3"));
    TWinControl *foco = g3 && g3->Visible() ? g3 : Find<TWinControl>(QStringLiteral("AdrockRadioGroup4"));
    if (foco && foco->CanFocus()) foco->SetFocus();
}

// Leaving the hour: an unknown DOC/TED kind becomes "C".
void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit() {
    if (!MainTable || EstadoLinha() == Estado::Navegacao) return;
    const QString tipo = MainTable->FieldByName(QStringLiteral("CAMPO_LIVRE")).AsString().trimmed();
    // the focus first: the controls it leaves write their text before the rule decides
    if (auto *g = Find<TWinControl>(QStringLiteral("AdrockRadioGroup2"))) if (g->CanFocus()) g->SetFocus();
    if (tipo != QLatin1String("C") && tipo != QLatin1String("D"))
        MainTable->FieldByName(QStringLiteral("CAMPO_LIVRE")).SetAsString(QStringLiteral("C"));
    else if (MainTable->FieldByName(QStringLiteral("CAMPO_LIVRE")).AsString().trimmed() != tipo)
        MainTable->FieldByName(QStringLiteral("CAMPO_LIVRE")).SetAsString(tipo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit() {
    auto *g18 = Find<TWinControl>(QStringLiteral("cxDBRadioGroup18"));
    if (!g18 || !g18->Visible() || !MainTable || EstadoLinha() == Estado::Navegacao) return;
    if (Vazio(MainTable->FieldByName(QStringLiteral("TIPO_DOCUMENTO")).Value()))
        MainTable->FieldByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(QStringLiteral("01"));
    if (g18->CanFocus()) g18->SetFocus();
}

// The DDA payee bank: its name, and the DDA panel for a bank other than Bradesco.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit115Exit() {
    if (!MainTable || !MainTable->Active()) return;
    try {
        const QVariant banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
        if (EstadoLinha() != Estado::Navegacao) {
            const QString n = NomeBanco(banco);
            MainTable->FieldByName(QStringLiteral("BANCO_CREDITO")).SetValue(n.isEmpty() ? QVariant() : QVariant(n));
        }
        if (auto *p = Find<TControl>(QStringLiteral("Panel14")))
            p->SetVisible(!Vazio(banco) && banco.toString().trimmed() != QLatin1String("237"));
    } catch (const data::EAbort &) {
        throw;
    } catch (...) {
    }
}

// ---------------------------------------------------------------- the detail's side

namespace modalidade {

Currency CarteiraDoTitulo(TF_Titulo_Pagar_Detalhe *d, bool *semLinhas) {
    const QVariant chave = d->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    auto q = titulos::Consulta(
        {QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) AS N, COALESCE(SUM(M.VALOR), 0) AS LANCADO,"),
         QStringLiteral("  COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO I"),
         QStringLiteral("    WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R')"),
         QStringLiteral("    THEN M.VALOR END), 0) AS REJEITADO"),
         QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    q->Open();
    if (semLinhas) *semLinhas = q->FieldByName(QStringLiteral("N")).AsInteger() == 0;
    const Currency liquido = d->ValorLiquidoTitulo() - d->TotalPagoSemModalidade();
    Currency carteira = liquido - (q->FieldByName(QStringLiteral("LANCADO")).AsCurrency() -
                                   q->FieldByName(QStringLiteral("REJEITADO")).AsCurrency());
    if (carteira < Currency()) carteira = Currency();
    return carteira;
}

namespace {

void AposAbrirLinhas(TF_Titulo_Pagar_Detalhe *d, TLabel *rotulo) {
    data::TQuery *t = d->MainTable;
    if (!t || !t->Active() || t->IsEmpty()) return;
    for (const char *n : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
        if (data::TField *f = d->Q_Titulo_Modalidade->FindField(QString::fromLatin1(n)))
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
    bool semLinhas = true;
    const Currency carteira = CarteiraDoTitulo(d, &semLinhas);
    // shown always; written into the row only where the user changes the title
    rotulo->SetCaption(QStringLiteral("Valor Carteira: ") + carteira.ToDisplayText());
    d->SpeedButton1->SetEnabled(carteira > Currency() && !d->v_nota_entrada_fechado);
    if (t->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && basecomum::EmEdicao(t) && !d->SomenteLeitura() &&
        t->FieldByName(QStringLiteral("VALOR_CARTEIRA")).AsCurrency() != carteira)
        t->FieldByName(QStringLiteral("VALOR_CARTEIRA")).SetAsCurrency(carteira);
    d->edtFavorecido->SetEnabled(semLinhas);
    d->btnFavorecido->SetEnabled(semLinhas);
}

void AposInserirLinha(TF_Titulo_Pagar_Detalhe *d, data::TDataSet *q) {
    auto f = [&](const char *n) -> data::TField & { return q->FieldByName(QString::fromLatin1(n)); };
    data::TQuery *t = d->MainTable;
    f("ID_TITULO_PAGAR_MODALIDADE").SetValue(qlonglong(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_TITULO_PAGAR_MODALIDADE"))));
    f("SEQUENCIAL_TITULO_PAGAR").SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    f("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
    f("DESCRICAO_MODALIDADE").SetAsString(QStringLiteral("Crédito Conta Corrente"));
    f("VALOR_RECEITA_BRUTA_ACUMULADA").SetValue(0);
    f("PAGAMENTO_FGTS").SetValue(0);
    f("VALOR_OUTRAS_ENTIDADES").SetValue(0);
    f("CODIGO_INDICE").SetValue(1);
    auto tot = d->Q_Total_Modalidade;
    tot->Close();
    tot->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    tot->Open();
    const Currency lancado = tot->IsEmpty() ? Currency()
                                            : tot->FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency() -
                                                  tot->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsCurrency();
    f("VALOR").SetAsCurrency(t->FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency() - lancado);
    const QString tipoConta = BuscaCampo(QStringLiteral("VORNA_MAT.FORNECEDOR"), QStringLiteral("TIPO_CONTA"),
                                         QStringLiteral("CODIGO_FORNECEDOR"), {},
                                         t->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value())
                                  .toString()
                                  .trimmed();
    f("TIPO_CONTA").SetValue(tipoConta == QLatin1String("2") ? 2 : 1);
}

void AntesDeGravarLinha(TF_Titulo_Pagar_Detalhe *d, data::TDataSet *q) {
    ContextoLinha ctx;
    ctx.validarDocumento = titulos::Inteiro(LeConfiguracao(QStringLiteral("validar_cnpj_cpf"))) == 1;
    ctx.leiautePagfor = F_Titulo_Pagar_Detalhe_Modalidade ? F_Titulo_Pagar_Detalhe_Modalidade->leiaute_pagfor : QString();
    ctx.insercao = q->State() == data::TDataSetState::dsInsert;
    auto escreve = [&](const QVariantMap &v) {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (data::TField *f = q->FindField(it.key())) f->SetValue(it.value());
    };
    Conferencia c = ConfereBancoModalidade(Registro(q), ctx);
    if (c.recusa) Mostra(*c.recusa);
    escreve(c.valores);
    if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);
    auto tot = d->Q_Total_Modalidade;
    tot->Close();
    tot->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    tot->Open();
    ctx.totalLancado = tot->IsEmpty() ? Currency()
                                      : tot->FieldByName(QStringLiteral("VALOR_TOTAL")).AsCurrency() -
                                            tot->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsCurrency();
    ctx.valorAntigo = Currency::FromDouble(q->FieldByName(QStringLiteral("VALOR")).OldValue().toDouble());
    data::TQuery *t = d->MainTable;
    ctx.valorTitulo = t->FieldByName(QStringLiteral("VALOR")).AsCurrency();
    if (data::TField *a = t->FindField(QStringLiteral("VALOR_ABERTO"))) ctx.valorAberto = a->AsCurrency();
    ctx.valorAtualizado = t->FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsCurrency();
    ctx.valorLiquido = t->FieldByName(QStringLiteral("VALOR_LIQUIDO")).IsNull()
                           ? d->ValorLiquidoTitulo()
                           : t->FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency();
    c = ConfereRestoDaLinha(Registro(q), ctx);
    if (c.recusa) {
        if (auto *tela = F_Titulo_Pagar_Detalhe_Modalidade)
            if (auto *foco = tela->Find<TWinControl>(c.recusa->foco))
                if (foco->CanFocus()) foco->SetFocus();
        Mostra(*c.recusa);
    }
    escreve(c.valores);
}

} // namespace

void LigaLinhasAoDetalhe(TF_Titulo_Pagar_Detalhe *d) {
    data::TQuery *q = d->Q_Titulo_Modalidade;
    q->Close();
    q->SQL() = SqlLinhas();
    auto *upd = new data::TUpdateSQL();
    upd->Name = QStringLiteral("Upd_Titulo_Modalidade");
    LigaUpdate(upd);
    q->UpdateObject = upd;
    d->Q_Total_Modalidade->Close();
    d->Q_Total_Modalidade->SQL() = QStringList{
        QStringLiteral("SELECT /*PRG #4044*/ COALESCE(SUM(M.VALOR), 0) - COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM"),
        QStringLiteral("  VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE"),
        QStringLiteral("  AND I.RETORNO = 'R') THEN M.VALOR END), 0) AS VALOR_TOTAL,"),
        QStringLiteral("  COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_TITULO P"),
        QStringLiteral("  WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE) THEN M.VALOR END), 0) AS VALOR_MODALIDADE_BAIXADA"),
        QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" HAVING COUNT(*) > 0")};
    d->DBGrid3->Columns()->Clear();
    for (const auto &[campo, titulo] : {std::pair<const char *, const char *>{"CODIGO_BANCO_MODALIDADE", "Banco"},
                                        {"MODALIDADE_PAGAMENTO", "Modalidade"}, {"DESCRICAO_MODALIDADE", "Descrição"},
                                        {"VALOR", "Valor"}, {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor"},
                                        {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor"}, {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"},
                                        {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor"}, {"DIGITO_CONTA_FORNECEDOR", "Dígito"}}) {
        TColumn *c = d->DBGrid3->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    auto *rotulo = Make<TLabel>(d, QStringLiteral("DBText17"), d->TabSheet4);
    rotulo->SetBounds(260, 276, 260, 13);
    q->AfterOpen = [d, rotulo](data::TDataSet *) { AposAbrirLinhas(d, rotulo); };
    q->AfterInsert = [d](data::TDataSet *s) { AposInserirLinha(d, s); };
    q->BeforePost = [d](data::TDataSet *s) { AntesDeGravarLinha(d, s); };
    auto *tela = CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(d, d);
    F_Titulo_Pagar_Detalhe_Modalidade = tela;
    auto reabre = [d, q] {
        const QVariant chave = d->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
        for (data::TQuery *x : {q, d->Q_Total_Modalidade}) {
            x->Close();
            x->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
            x->Open();
        }
    };
    auto emDevolucao = [d] { return d->Lista && d->Lista->utiliza_devolucao == 1; };
    d->SpeedButton1->OnClick = [d, q, tela, reabre, emDevolucao](TObject *) {
        if (!d->SpeedButton1->Enabled()) return;
        d->SalvaAntesDeFilho(true);
        if (emDevolucao()) {
            q->Insert();
            tela->ShowModal();
        } else {
            tela->NovoRegistro(q);
        }
        if (!d->v_nota_entrada_fechado && !basecomum::EmEdicao(d->MainTable)) d->MainTable->Edit();
        reabre();
    };
    auto modifica = [d, q, tela, reabre, emDevolucao](TObject *) {
        if (!d->SpeedButton2->Enabled() || !q->Active() || q->IsEmpty()) return;
        if (d->MainTable->State() == data::TDataSetState::dsInsert) d->SalvaAntesDeFilho(true);
        if (emDevolucao()) {
            q->Edit();
            tela->ShowModal();
        } else {
            tela->AlteraRegistro(q);
        }
        reabre();
    };
    d->SpeedButton2->OnClick = modifica;
    d->DBGrid3->OnDblClick = modifica;
    d->SpeedButton3->OnClick = [d, q, tela, reabre, emDevolucao](TObject *) {
        if (!d->SpeedButton3->Enabled() || !q->Active() || q->IsEmpty()) return;
        if (emDevolucao()) q->Delete();
        else tela->ExcluiRegistro(q);
        reabre();
    };
}

} // namespace modalidade

namespace {
const bool ligado = [] {
    LigacaoModalidade() = [](TF_Titulo_Pagar_Detalhe *d) { modalidade::LigaLinhasAoDetalhe(d); };
    return true;
}();
} // namespace
