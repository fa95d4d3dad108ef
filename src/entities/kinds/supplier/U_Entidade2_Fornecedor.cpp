/*
 * Runs the supplier screen of an entity record: one cached supplier row in qryFornecedor feeds the
 * tabs' controls, and further queries list its accounts, groups, materials, occurrences and
 * warehouses. The constructor builds queries and controls, hooks the events and then opens the
 * data; FormShow settles editavel_, which the edit hooks and buttons obey. GravaFornecedor copies
 * the entity's data into the row, posts it through AntesDeGravar and writes it with the kind link.
 * Handlers that may add a sub-register's first row call GaranteFornecedor before, because those
 * rows need a stored supplier. Validation refusals show a message and leave by Abort.
 */
#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"

#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/supplier/ContaBancaria.h"
#include "entities/kinds/supplier/GravacaoDialogo.h"
#include "entities/kinds/supplier/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Grupo.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Grupo_Adiciona.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Material.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Ocorrencia.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

#include <QScopeGuard>

using namespace ui;

// The screen now open, or null. The constructor sets it as its last step and the destructor clears
// it.
TF_Entidade2_Fornecedor *F_Entidade2_Fornecedor = nullptr;

namespace {

// The supplier's columns the screen writes (the key and the code apart).
const QStringList &Colunas() {
    // One list feeds the SELECT, the UPDATE and the INSERT, so a column added here is read and
    // written at once: "SIF" gives "F.SIF", "SIF = :SIF" and ":SIF". A name must therefore be a
    // real column of FORNECEDOR; a description taken from a joined table does not belong here,
    // since the UPDATE would then name it.
    static const QStringList c = {"TIPO_PESSOA",
                                  "CGC",
                                  "INSCRICAO_ESTADUAL",
                                  "RAZAO_SOCIAL",
                                  "NOME_FANTASIA",
                                  "CEP",
                                  "ENDERECO",
                                  "NUMERO",
                                  "BAIRRO",
                                  "CIDADE",
                                  "UF",
                                  "CAIXA_POSTAL",
                                  "E_MAIL",
                                  "FONE",
                                  "FAX",
                                  "CGC_MATRIZ",
                                  "NOME_VENDEDOR",
                                  "FORMA_LANCAMENTO",
                                  "CODIGO_BANCO",
                                  "CODIGO_AGENCIA",
                                  "DIGITO_AGENCIA",
                                  "CONTA_CORRENTE_FORNECEDOR",
                                  "DIGITO_CONTA_CORRENTE",
                                  "TIPO_CHAVE",
                                  "CHAVE_PIX",
                                  "ID_LAYOUT_ORDEM_COMPRA",
                                  "ID_TIPO_FORNECEDOR",
                                  "FORMA_ENVIO_COTACAO",
                                  "ORGAO_EMISSOR_RG",
                                  "NUMERO_INSCRICAO_INSS",
                                  "CBO",
                                  "SITUACAO",
                                  "TIPO_CONTA",
                                  "SUJEITO_PRAZO_FIXO_VECTO",
                                  "TIPO_FORNECEDOR",
                                  "ORGAO_SANITARIO",
                                  "SIF",
                                  "FORMA_RECEPCAO_PROD_MAT",
                                  "ID_LAYOUT_ARQUIVO_EXP_REC",
                                  "ID_LAYOUT_ETIQUETA_TERCEIROS",
                                  "SUJEITO_RETENCAO_IVA",
                                  "LIMINAR_EXCLUIR_ICMS_BASE_PIS",
                                  "PREVIDENCIA_SOBRE_RECEITA_BRU",
                                  "NATUREZA_ESTABELECIMENTO",
                                  "PRECO_JUSTO",
                                  "QUALIDADE",
                                  "PONTUALIDADE",
                                  "ATENDIMENTO",
                                  "CHEQUE_DEVOLVIDO",
                                  "CHEQUE_ROUBADO",
                                  "PROTESTO",
                                  "ACAO_JUDICIAL",
                                  "PONTUALIDADE_PAGTOS",
                                  "BALANCO_ATUAL",
                                  "BALANCO_ULTIMO",
                                  "BALANCO_PENULTIMO",
                                  "CODIGO_CONTA_CONTABIL",
                                  "ID_HISTORICO"};
    return c;
}

// The stored columns as the screen reads them: a raw-material supplier with
// an inspection number and no sanitary body reads as "SIF", which the next
// save stores.
QString ColunasLidas() {
    // The CASE keeps the alias ORGAO_SANITARIO, so the field is found under the plain column's
    // name. Type 'P' with SIF '1234' and a blank body reads as 'SIF'; with type 'M' or a blank
    // number the stored value comes through unchanged. AntesDeGravar refuses a raw-material row
    // that has a number and no body, so without this such a stored row could not be saved before
    // the user filled the body in.
    QStringList l;
    for (const QString &c : Colunas())
        l << (c == QLatin1String("ORGAO_SANITARIO")
                  ? QStringLiteral(
                        "CASE WHEN COALESCE(TRIM(F.ORGAO_SANITARIO), '') = '' AND TRIM(F.TIPO_FORNECEDOR) = "
                        "'P' AND COALESCE(TRIM(F.SIF), '') <> '' THEN 'SIF' ELSE F.ORGAO_SANITARIO END AS "
                        "ORGAO_SANITARIO")
                  : QStringLiteral("F.") + c);
    return l.join(QStringLiteral(", "));
}

} // namespace

// The order is part of the stored data: position 0 stands for a null FORMA_RECEPCAO_PROD_MAT and
// position n for mode n - 1, so the last entry is mode 4. The combo's change handler, the
// data-change handler and the messages in AntesDeGravar count on it. Inserting or moving an entry
// changes the meaning of rows already saved.
QStringList TF_Entidade2_Fornecedor::FormasRecepcao() {
    return {QStringLiteral("Sem Regra Definida"),
            QStringLiteral("Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo"),
            QStringLiteral("Recepcionar pela Etiqueta do Fornecedor usando dados do codbar"),
            QStringLiteral("Recepcionar com Etiqueta Própria e completar dados"),
            QStringLiteral("Recepcionar com Etiqueta Própria manualmente"),
            QStringLiteral("Gerar Etiquetas Automaticamente usando dados do arquivo")};
}

// The order of the body matters. The queries get their SQL, update objects and hooks first, then
// the controls are made and wired, and the data is opened at the end, the supplier before the
// lists that bind its code. Opening a query earlier would fire its events while controls they
// touch do not exist yet.
TF_Entidade2_Fornecedor::TF_Entidade2_Fornecedor(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), qryFornecedor(std::make_unique<data::TQuery>()),
      updFornecedor(std::make_unique<data::TUpdateSQL>()),
      dsFornecedor(std::make_unique<data::TDataSource>()), qryContas(std::make_unique<data::TQuery>()),
      updContas(std::make_unique<data::TUpdateSQL>()), dsContas(std::make_unique<data::TDataSource>()),
      qryHistoricoBloqueio(std::make_unique<data::TQuery>()),
      dsHistoricoBloqueio(std::make_unique<data::TDataSource>()), qryGrupo(std::make_unique<data::TQuery>()),
      dsGrupo(std::make_unique<data::TDataSource>()), qryMaterial(std::make_unique<data::TQuery>()),
      dsMaterial(std::make_unique<data::TDataSource>()),
      qryParametroFornecedor(std::make_unique<data::TQuery>()),
      updParametroFornecedor(std::make_unique<data::TUpdateSQL>()),
      dsParametroFornecedor(std::make_unique<data::TDataSource>()),
      qryContaCategoria(std::make_unique<data::TQuery>()),
      dsContaCategoria(std::make_unique<data::TDataSource>()),
      qryOcorrencia(std::make_unique<data::TQuery>()), updOcorrencia(std::make_unique<data::TUpdateSQL>()),
      dsOcorrencia(std::make_unique<data::TDataSource>()), qryArmazem(std::make_unique<data::TQuery>()),
      updArmazem(std::make_unique<data::TUpdateSQL>()), dsArmazem(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_Fornecedor"));
    SetCaption(QStringLiteral("Fornecedor"));
    SetBounds(0, 0, 790, 670);
    SetBorderStyle(bsSingle);
    // Hidden and left without width: the screen shows the one entity's supplier, and a missing row
    // is inserted by the handlers themselves when the user starts to fill it in.
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);
    B_BloquearCompra = basecomum::BotaoBarra(
        this, Panel_ToolBar, QStringLiteral("B_BloquearCompra"), QStringLiteral("&Bloquear Compra"),
        QStringLiteral("Bloqueia ou desbloqueia as compras do fornecedor"), 188);
    B_BloquearCompra->SetWidth(120);

    qryFornecedor->Name = QStringLiteral("qryFornecedor");
    // Cached updates hold a posted row in the client until ApplyUpdates, which GravaFornecedor
    // runs together with the kind link under one savepoint. Without them Post would write at once,
    // outside that savepoint.
    qryFornecedor->CachedUpdates = true;
    // The lookups are LEFT JOINs, so a supplier with no bank, account, history, type or layout
    // still opens. The bank code is text here and a number in BANCO: LTRIM drops the leading
    // zeros, so '001' becomes '1' and meets the bank numbered 1. The joined descriptions are for
    // display and are refreshed by the exit handlers.
    qryFornecedor->SQL()
        << QStringLiteral(
               "SELECT F.ID_ENTIDADE, F.CODIGO_FORNECEDOR, F.FORMA_CALCULO_DIFAL, F.INDICE_DESEMPENHO, "
               "F.CODIGO_EMPENHO, ") +
               ColunasLidas()
        << QStringLiteral(
               "     , B.NOME AS DESCRICAO_BANCO, C.CONTA, C.DESCRICAO AS DESCRICAO_CONTA, "
               "H.CODIGO_HISTORICO, H.DESCRICAO AS DESCRICAO_HISTORICO, EM.DESCRICAO AS DESCRICAO_EMPENHO, "
               "LO.DESCRICAO AS LAYOUT_ORDEM_COMPRA, TF.CODIGO_TIPO_FORNECEDOR, TF.DESCRICAO, "
               "LA.DESCRICAO AS DESCRICAO_MODELO_ARQUIVO, LE.DESCRICAO AS DESCRICAO_MODELO_ETIQUETA")
        << QStringLiteral("  FROM VORNA_MAT.FORNECEDOR F")
        << QStringLiteral("  LEFT JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = F.CODIGO_EMPENHO")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.LAYOUT_ORDEM_COMPRA LO ON LO.ID_LAYOUT_ORDEM_COMPRA = "
                          "F.ID_LAYOUT_ORDEM_COMPRA")
        << QStringLiteral(
               "  LEFT JOIN VORNA_MAT.TIPO_FORNECEDOR TF ON TF.ID_TIPO_FORNECEDOR = F.ID_TIPO_FORNECEDOR")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.LAYOUT_ARQUIVO_EXP_REC LA ON LA.ID_LAYOUT_ARQUIVO_EXP_REC = "
                          "F.ID_LAYOUT_ARQUIVO_EXP_REC")
        << QStringLiteral(
               "  LEFT JOIN VORNA_VEN.LAYOUT_ETIQUETA_TERCEIROS LE ON LE.ID_LAYOUT_ETIQUETA_TERCEIROS = "
               "F.ID_LAYOUT_ETIQUETA_TERCEIROS")
        << QStringLiteral(
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.HISTORICO H ON H.ID_HISTORICO = F.ID_HISTORICO")
        << QStringLiteral(
               "  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO::TEXT = LTRIM(F.CODIGO_BANCO, '0')")
        << QStringLiteral(" WHERE F.ID_ENTIDADE = :ID_ENTIDADE");
    {
        // The names and the values are collected in the same pass, which keeps each value of the
        // INSERT under its own column. The key and the supplier's code are added to the INSERT by
        // hand and are absent from the UPDATE, so a stored supplier keeps its code.
        QStringList sets, nomes, valores;
        for (const QString &c : Colunas()) {
            sets << c + QStringLiteral(" = :") + c;
            nomes << c;
            valores << QLatin1Char(':') + c;
        }
        // :OLD_ID_ENTIDADE carries the key as it was read, so the WHERE still finds the stored row
        // although GravaFornecedor assigns ID_ENTIDADE again before a save.
        updFornecedor->ModifySQL << QStringLiteral("UPDATE VORNA_MAT.FORNECEDOR SET ") +
                                        sets.join(QStringLiteral(", "))
                                 << QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
        updFornecedor->InsertSQL
            << QStringLiteral("INSERT INTO VORNA_MAT.FORNECEDOR (ID_ENTIDADE, CODIGO_FORNECEDOR, "
                              "FORMA_CALCULO_DIFAL, ") +
                   nomes.join(QStringLiteral(", ")) + QLatin1Char(')')
            << QStringLiteral("VALUES (:ID_ENTIDADE, :CODIGO_FORNECEDOR, COALESCE(:FORMA_CALCULO_DIFAL, "
                              "'U'), ") +
                   valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    qryFornecedor->UpdateObject = updFornecedor.get();
    // The fields exist once the query is open, so the masks are set here and set again after a
    // reopening. The middle part of a mask, 0, keeps the literals out of the value: with
    // "9999-99;0;_" the user sees 1234-56 and the field holds 123456.
    qryFornecedor->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CGC_MATRIZ")).EditMask =
            LeConfiguracao(QStringLiteral("mascara_cnpj")).toString();
        d->FieldByName(QStringLiteral("NUMERO_INSCRICAO_INSS")).EditMask =
            QStringLiteral("999.99999.99-9;0;_");
        d->FieldByName(QStringLiteral("CBO")).EditMask = QStringLiteral("9999-99;0;_");
    };
    dsFornecedor->SetDataSet(qryFornecedor.get());
    // The ascending order by sequence is needed by AtualizaBloqueio, which takes the last row as
    // the present state of the supplier.
    qryHistoricoBloqueio->SQL() << QStringLiteral(
        "SELECT SEQUENCIAL_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CASE WHEN TIPO = 'B' THEN 'Bloqueado' "
        "ELSE "
        "'Desbloqueado' END AS DESCRICAO_TIPO, USUARIO FROM VORNA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR WHERE "
        "CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY SEQUENCIAL_HISTORICO_BLOQUEIO");
    dsHistoricoBloqueio->SetDataSet(qryHistoricoBloqueio.get());

    qryContas->Name = QStringLiteral("qryContas");
    qryContas->CachedUpdates = true;
    // The inner join leaves out an account whose bank is not registered, while the LEFT JOINs keep
    // accounts with no favoured entity or one that is not a supplier. CODIGO_FORNECEDOR and
    // RAZAO_FAVORECIDO are therefore those of the favoured party, not of the supplier on the
    // screen. Active accounts come first, the newest first within each state.
    qryContas->SQL()
        << QStringLiteral(
               "SELECT C.*, B.NOME AS NOME_BANCO, F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL AS RAZAO_FAVORECIDO,")
        << QStringLiteral("       CASE WHEN C.ATIVA = 1 THEN 'Sim' ELSE 'Não' END AS DESCRICAO_ATIVA,")
        << QStringLiteral("       CASE WHEN C.TIPO_CONTA = 1 THEN 'Corrente' ELSE 'Poupança' END AS "
                          "DESCRICAO_TIPO_CONTA")
        << QStringLiteral("  FROM VORNA_FIN.CONTA_CORRENTE_ENTIDADE C")
        << QStringLiteral("  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE")
        << QStringLiteral(" WHERE C.ID_ENTIDADE = :ID_ENTIDADE")
        << QStringLiteral(" ORDER BY C.ATIVA DESC, C.ID_CONTA_CORRENTE_ENTIDADE DESC");
    {
        // The account's own key is left out: the INSERT adds it from the value ContaNova assigned,
        // and the UPDATE uses it just in its WHERE. The texts the SELECT derives, such as
        // DESCRICAO_ATIVA, are not listed either, so no statement tries to write them.
        const QStringList contas = {"ID_ENTIDADE",
                                    "CODIGO_BANCO",
                                    "AGENCIA",
                                    "DIGITO_AGENCIA",
                                    "CONTA",
                                    "DIGITO_CONTA",
                                    "TIPO_CONTA",
                                    "ATIVA",
                                    "NOME",
                                    "CNPJ_CPF_FAVORECIDO",
                                    "TIPO_PESSOA_FAVORECIDO",
                                    "BENEFICIARIO_TERCEIRO",
                                    "ID_ENTIDADE_FAVORECIDO"};
        QStringList sets, valores;
        for (const QString &c : contas) {
            sets << c + QStringLiteral(" = :") + c;
            valores << QLatin1Char(':') + c;
        }
        updContas->InsertSQL
            << QStringLiteral("INSERT INTO VORNA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ") +
                   contas.join(QStringLiteral(", ")) +
                   QStringLiteral(") VALUES (:ID_CONTA_CORRENTE_ENTIDADE, ") +
                   valores.join(QStringLiteral(", ")) + QLatin1Char(')');
        updContas->ModifySQL
            << QStringLiteral("UPDATE VORNA_FIN.CONTA_CORRENTE_ENTIDADE SET ") +
                   sets.join(QStringLiteral(", ")) +
                   QStringLiteral(" WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE");
        updContas->DeleteSQL << QStringLiteral(
            "DELETE FROM VORNA_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_CONTA_CORRENTE_ENTIDADE = "
            ":OLD_ID_CONTA_CORRENTE_ENTIDADE");
    }
    qryContas->UpdateObject = updContas.get();
    dsContas->SetDataSet(qryContas.get());
    // The hooks sit on the query, so a row that the accounts dialog inserts or posts through this
    // same query gets its defaults and its checks from here.
    qryContas->BeforePost = [this](data::TDataSet *d) { ContaAntesDeGravar(d); };
    qryContas->AfterInsert = [this](data::TDataSet *d) { ContaNova(d); };

    // This query has no update object: it lists the groups, while the delete is a statement of its
    // own and the list is reopened after it.
    qryGrupo->Name = QStringLiteral("qryGrupo");
    qryGrupo->SQL()
        << QStringLiteral("SELECT GF.CODIGO_FORNECEDOR, GF.CODIGO_FAMILIA, F.NOME AS DESCRICAO_FAMILIA, "
                          "GF.CODIGO_GRUPO, G.NOME AS DESCRICAO_GRUPO FROM VORNA_MAT.GRUPO_FORNECEDOR GF")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = GF.CODIGO_FAMILIA")
        << QStringLiteral("  LEFT JOIN VORNA_MAT.GRUPO G ON G.CODIGO_FAMILIA = GF.CODIGO_FAMILIA AND "
                          "G.CODIGO_GRUPO = GF.CODIGO_GRUPO")
        << QStringLiteral(" WHERE GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")
        << QStringLiteral(" ORDER BY GF.CODIGO_FAMILIA, GF.CODIGO_GRUPO");
    dsGrupo->SetDataSet(qryGrupo.get());
    // Groups and materials are tied by hand: a move to another group reopens the material list
    // with that group's codes. A loop over qryGrupo therefore runs a material query for the rows
    // it passes, as AtualizaGridFamiliaGrupo does while it looks for its row.
    qryGrupo->AfterScroll = [this](data::TDataSet *) {
        AbreMateriais();
        HabilitaBotoesFornecimento();
    };
    qryMaterial->Name = QStringLiteral("qryMaterial");
    qryMaterial->SQL() << QStringLiteral(
        "SELECT * FROM VORNA_MAT.V_MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND "
        "CODIGO_FAMILIA_MATERIAL = :CODIGO_FAMILIA AND CODIGO_GRUPO_MATERIAL = :CODIGO_GRUPO ORDER BY "
        "CODIGO_MATERIAL");
    dsMaterial->SetDataSet(qryMaterial.get());
    // The change and delete buttons of the materials depend on whether the list has rows, so they
    // are set again whenever its data changes, including after a reopening that leaves it empty.
    dsMaterial->OnDataChange = [this](data::TDataSource *) { HabilitaBotoesFornecimento(); };

    qryOcorrencia->Name = QStringLiteral("qryOcorrencia");
    qryOcorrencia->CachedUpdates = true;
    // Newest first; the number decides between occurrences that share the same date.
    qryOcorrencia->SQL() << QStringLiteral(
        "SELECT ID_OCORRENCIA_FORNECEDOR, CODIGO_FORNECEDOR, USUARIO, DATA_CRIACAO, USUARIO_LEITURA, "
        "DATA_LEITURA, HISTORICO FROM VORNA_MAT.OCORRENCIA_FORNECEDOR WHERE CODIGO_FORNECEDOR = "
        ":CODIGO_FORNECEDOR ORDER BY DATA_CRIACAO DESC, ID_OCORRENCIA_FORNECEDOR DESC");
    entidade::ComandosPorChave(
        updOcorrencia.get(), QStringLiteral("VORNA_MAT.OCORRENCIA_FORNECEDOR"),
        QStringLiteral("ID_OCORRENCIA_FORNECEDOR"),
        {"CODIGO_FORNECEDOR", "USUARIO", "DATA_CRIACAO", "USUARIO_LEITURA", "DATA_LEITURA", "HISTORICO"});
    qryOcorrencia->UpdateObject = updOcorrencia.get();
    dsOcorrencia->SetDataSet(qryOcorrencia.get());
    // The key is drawn from the sequence as soon as the row is begun, so a cancelled row leaves a
    // gap in the numbers. The supplier's code is read at this moment too, which is why
    // OcorrenciaClick has the supplier saved first: a row begun without one would carry code 0.
    qryOcorrencia->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_OCORRENCIA_FORNECEDOR"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_MAT.SQ_OCORRENCIA_FORNECEDOR"))));
        d->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
        d->FieldByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        // the server's date, not the workstation's
        d->FieldByName(QStringLiteral("DATA_CRIACAO")).SetValue(DataServidor());
    };

    qryArmazem->Name = QStringLiteral("qryArmazem");
    qryArmazem->CachedUpdates = true;
    qryArmazem->SQL()
        << QStringLiteral("SELECT A.ID_ARMAZEM, A.CODIGO_FORNECEDOR, A.NOME, A.ENDERECO, A.BAIRRO, A.CEP, "
                          "A.CIDADE, A.ESTADO, A.FONE, A.OBSERVACAO, A.CAPACIDADE_ARMAZENAMENTO, "
                          "A.UNIDADE_MEDIDA, F.RAZAO_SOCIAL")
        << QStringLiteral("  FROM VORNA_MAT.ARMAZEM A")
        << QStringLiteral("  JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR")
        << QStringLiteral(" WHERE A.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY A.ID_ARMAZEM");
    entidade::ComandosPorChave(updArmazem.get(), QStringLiteral("VORNA_MAT.ARMAZEM"),
                               QStringLiteral("ID_ARMAZEM"),
                               {"CODIGO_FORNECEDOR", "NOME", "ENDERECO", "BAIRRO", "CEP", "CIDADE", "ESTADO",
                                "FONE", "OBSERVACAO", "CAPACIDADE_ARMAZENAMENTO", "UNIDADE_MEDIDA"});
    qryArmazem->UpdateObject = updArmazem.get();
    dsArmazem->SetDataSet(qryArmazem.get());
    // Affects the display alone: 1234.5 appears with a thousands separator and three decimals, in
    // the locale's signs, and the stored value keeps its own precision.
    qryArmazem->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CAPACIDADE_ARMAZENAMENTO")).DisplayFormat =
            QStringLiteral("#,##0.000");
    };
    // As with the occurrences, key and supplier code are fixed when the row is begun, so the
    // supplier has to be stored by then.
    qryArmazem->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_ARMAZEM"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_MAT.SQ_ID_ARMAZEM"))));
        d->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
    };

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 790, 620);
    // The tabs stand in the order in which this helper is called below.
    auto aba = [this](const QString &nome, const QString &caption) {
        auto *t = Make<TTabSheet>(this, nome);
        t->SetPageControl(PageControl1);
        t->SetCaption(caption);
        return t;
    };
    tsInformacoes = aba(QStringLiteral("tsInformacoes"), QStringLiteral("Informações"));
    tsRecebimento = aba(QStringLiteral("tsRecebimento"), QStringLiteral("Recebimento"));
    tsFiscal = aba(QStringLiteral("tsFiscal"), QStringLiteral("Fiscal"));
    tsIndices = aba(QStringLiteral("tsIndices"), QStringLiteral("Índices de desempenho"));
    tsFornecimento = aba(QStringLiteral("tsFornecimento"), QStringLiteral("Fornecimento"));
    tsContabilidade = aba(QStringLiteral("tsContabilidade"), QStringLiteral("Contabilidade"));
    tsHistoricoBloqueio = aba(QStringLiteral("tsHistoricoBloqueio"), QStringLiteral("Histórico de bloqueio"));
    tsOcorrencia = aba(QStringLiteral("tsOcorrencia"), QStringLiteral("Ocorrência"));
    tsArmazem = aba(QStringLiteral("tsArmazem"), QStringLiteral("Armazém"));
    tsContasBancarias = aba(QStringLiteral("tsContasBancarias"), QStringLiteral("Contas Bancárias"));
    grdContas = Make<TDBGrid>(this, QStringLiteral("grdContas"), tsContasBancarias);
    grdContas->SetBounds(0, 40, 780, 540);
    // The grid just shows the accounts; changes go through ContaClick, which first makes sure the
    // supplier itself is stored.
    grdContas->SetReadOnly(true);
    grdContas->SetDataSource(dsContas.get());
    {
        // The titles hold accented letters in UTF-8 and are converted with fromUtf8; the field
        // names are plain ASCII, for which QLatin1String is enough.
        const std::pair<const char *, const char *> colunas[] = {
            {"CODIGO_BANCO", "Banco"},        {"NOME_BANCO", "Descrição"},  {"AGENCIA", "Agência"},
            {"DIGITO_AGENCIA", "DV"},         {"CONTA", "Conta"},           {"DIGITO_CONTA", "DV"},
            {"DESCRICAO_TIPO_CONTA", "Tipo"}, {"DESCRICAO_ATIVA", "Ativa"}, {"NOME", "Favorecido"}};
        for (const auto &[campo, titulo] : colunas)
            entidade::Coluna(grdContas, QLatin1String(campo), QString::fromUtf8(titulo), 80);
    }
    auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x) {
        auto *b = Make<TButton>(this, nome, pai);
        b->SetCaption(caption);
        b->SetBounds(x, 6, 90, 28);
        return b;
    };
    B_AdicionaConta =
        botao(tsContasBancarias, QStringLiteral("B_AdicionaConta"), QStringLiteral("&Adiciona"), 4);
    B_ModificaConta =
        botao(tsContasBancarias, QStringLiteral("B_ModificaConta"), QStringLiteral("&Modifica"), 98);
    B_ExcluiConta = botao(tsContasBancarias, QStringLiteral("B_ExcluiConta"), QStringLiteral("&Exclui"), 192);
    auto grade = [this](TWinControl *pai, const QString &nome, data::TDataSource *ds) {
        auto *g = Make<TDBGrid>(this, nome, pai);
        g->SetBounds(0, 40, 780, 540);
        g->SetReadOnly(true);
        g->SetDataSource(ds);
        return g;
    };
    // supply: the families and groups above, the current one's materials below
    auto pesquisa = [this](const QString &nome, int y, const QStringList &itens, TComboBox *&cb, TEdit *&e) {
        // cb and e are references to the class's own pointers, so one call both creates the pair
        // of controls and fills in the members that the search handlers use later.
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + nome, tsFornecimento);
        l->SetCaption(QStringLiteral("Pesquisa"));
        l->SetBounds(4, y + 3, 60, 15);
        cb = Make<TComboBox>(this, QStringLiteral("cb") + nome, tsFornecimento);
        cb->SetStyle(csDropDownList);
        for (const QString &i : itens)
            cb->Items()->Add(i);
        cb->SetBounds(66, y, 160, 21);
        e = Make<TEdit>(this, QStringLiteral("edt") + nome, tsFornecimento);
        e->SetBounds(230, y, 300, 21);
    };
    // The order of these entries must match the field names given to PesquisaGrade further down:
    // the chosen position is used as the index into that list, so "Código Grupo", at position 2,
    // has to meet CODIGO_GRUPO.
    pesquisa(QStringLiteral("PesquisaGrupo"), 6,
             {QStringLiteral("Código Família"), QStringLiteral("Descrição Família"),
              QStringLiteral("Código Grupo"), QStringLiteral("Descrição Grupo")},
             cbPesquisaGrupo, edtPesquisaGrupo);
    grdGrupo = Make<TDBGrid>(this, QStringLiteral("grdGrupo"), tsFornecimento);
    grdGrupo->SetBounds(0, 32, 660, 250);
    grdGrupo->SetReadOnly(true);
    grdGrupo->SetOptions(grdGrupo->Options() | dgRowSelect);
    grdGrupo->SetDataSource(dsGrupo.get());
    entidade::Coluna(grdGrupo, QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("Família"), 70);
    entidade::Coluna(grdGrupo, QStringLiteral("DESCRICAO_FAMILIA"), QStringLiteral("Nome"), 220);
    entidade::Coluna(grdGrupo, QStringLiteral("CODIGO_GRUPO"), QStringLiteral("Grupo"), 70);
    entidade::Coluna(grdGrupo, QStringLiteral("DESCRICAO_GRUPO"), QStringLiteral("Nome"), 220);
    pesquisa(QStringLiteral("PesquisaMaterial"), 290,
             {QStringLiteral("Código Material"), QStringLiteral("Descrição Material")}, cbPesquisaMaterial,
             edtPesquisaMaterial);
    grdMaterial = Make<TDBGrid>(this, QStringLiteral("grdMaterial"), tsFornecimento);
    grdMaterial->SetBounds(0, 316, 660, 264);
    grdMaterial->SetReadOnly(true);
    // Several rows can be marked here, unlike in the group grid: B_ExcluiMaterialClick deletes the
    // marked ones with one statement.
    grdMaterial->SetOptions(grdMaterial->Options() | dgRowSelect | dgMultiSelect);
    grdMaterial->SetDataSource(dsMaterial.get());
    entidade::Coluna(grdMaterial, QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("Material"), 70);
    entidade::Coluna(grdMaterial, QStringLiteral("NOME_MATERIAL"), QStringLiteral("Descrição Material"), 200);
    entidade::Coluna(grdMaterial, QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"), QStringLiteral("Fabricante"),
                     90);
    entidade::Coluna(grdMaterial, QStringLiteral("DESCRICAO"),
                     QStringLiteral("Descrição Material Fornecedor"), 200);
    entidade::Coluna(grdMaterial, QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Und."), 50);
    auto lateral = [this](const QString &nome, const QString &caption, int y) {
        auto *b = Make<TButton>(this, nome, tsFornecimento);
        b->SetCaption(caption);
        b->SetBounds(668, y, 108, 28);
        return b;
    };
    B_AdicionaGrupo = lateral(QStringLiteral("B_AdicionaGrupo"), QStringLiteral("&Adiciona"), 32);
    B_ModificaGrupo = lateral(QStringLiteral("B_ModificaGrupo"), QStringLiteral("&Modifica"), 64);
    B_ExcluiGrupo = lateral(QStringLiteral("B_ExcluiGrupo"), QStringLiteral("&Exclui"), 96);
    B_AdicionaTodos = lateral(QStringLiteral("B_AdicionaTodos"), QStringLiteral("Adicionar &Todos"), 128);
    B_AdicionaMaterial = lateral(QStringLiteral("B_AdicionaMaterial"), QStringLiteral("Adiciona"), 316);
    B_ModificaMaterial = lateral(QStringLiteral("B_ModificaMaterial"), QStringLiteral("Modifica"), 348);
    B_ExcluiMaterial = lateral(QStringLiteral("B_ExcluiMaterial"), QStringLiteral("Exclui"), 380);
    B_AdicionaGrupo->OnClick = [this](TObject *s) { B_AdicionaGrupoClick(s); };
    B_ModificaGrupo->OnClick = [this](TObject *s) { B_ModificaGrupoClick(s); };
    B_ExcluiGrupo->OnClick = [this](TObject *s) { B_ExcluiGrupoClick(s); };
    B_AdicionaTodos->OnClick = [this](TObject *s) { B_AdicionaTodosClick(s); };
    B_AdicionaMaterial->OnClick = [this](TObject *s) { B_AdicionaMaterialClick(s); };
    B_ModificaMaterial->OnClick = [this](TObject *s) { B_ModificaMaterialClick(s); };
    B_ExcluiMaterial->OnClick = [this](TObject *s) { B_ExcluiMaterialClick(s); };
    // This path does not look at Enabled, as the pop-up menus do. What stops a double click on an
    // empty list or in a view is the handler's own test of editavel_ and of the query.
    grdGrupo->OnDblClick = [this](TObject *) { B_ModificaGrupo->Click(); };
    grdMaterial->OnDblClick = [this](TObject *) { B_ModificaMaterial->Click(); };
    grdGrupo->OnTitleClick = [this](TColumn *col) { CliqueTituloGrid(grdGrupo, col); };
    grdMaterial->OnTitleClick = [this](TColumn *col) { CliqueTituloGrid(grdMaterial, col); };
    // The search follows the typing: the current row moves with the text, and since that is a
    // scroll of qryGrupo, the materials below follow it.
    edtPesquisaGrupo->OnChange = [this](TObject *) {
        PesquisaGrade(cbPesquisaGrupo, edtPesquisaGrupo, qryGrupo.get(),
                      {"CODIGO_FAMILIA", "DESCRICAO_FAMILIA", "CODIGO_GRUPO", "DESCRICAO_GRUPO"});
    };
    edtPesquisaMaterial->OnChange = [this](TObject *) {
        PesquisaGrade(cbPesquisaMaterial, edtPesquisaMaterial, qryMaterial.get(),
                      {"CODIGO_MATERIAL", "NOME_MATERIAL"});
    };
    // a code field takes digits only
    auto numerico = [](TComboBox *cb, TEdit *e) {
        // The rule is read from the combo at each key press, so it follows a change of search
        // column at once. It hangs on the entries that begin with "Código": rename one and letters
        // are accepted there. 8 is backspace, and a key set to 0 is dropped.
        e->OnKeyPress = [cb](TObject *, char &k) {
            const bool codigo = cb->Text().startsWith(QLatin1String("Código"));
            if (codigo && k != 8 && (k < '0' || k > '9')) k = 0;
        };
        cb->OnChange = [e](TObject *) {
            if (e->CanFocus()) e->SetFocus();
        };
    };
    numerico(cbPesquisaGrupo, edtPesquisaGrupo);
    numerico(cbPesquisaMaterial, edtPesquisaMaterial);
    tsFornecimento->OnShow = [this](TObject *) {
        // The focus is a convenience: a failure to take it while the tab is still being shown must
        // not keep the tab from opening.
        try {
            if (edtPesquisaGrupo->CanFocus()) edtPesquisaGrupo->SetFocus();
        } catch (...) {
        }
    };

    // Has to come before the pop-up menus are built, since two of them are attached to the
    // accounting tab's grids and buttons.
    MontaContabilidade();
    grdOcorrencia = grade(tsOcorrencia, QStringLiteral("grdOcorrencia"), dsOcorrencia.get());
    {
        const std::pair<const char *, const char *> colunas[] = {{"ID_OCORRENCIA_FORNECEDOR", "Número"},
                                                                 {"USUARIO", "Criação"},
                                                                 {"DATA_CRIACAO", "Data"},
                                                                 {"USUARIO_LEITURA", "Baixado"},
                                                                 {"DATA_LEITURA", "Data"}};
        for (const auto &[campo, titulo] : colunas)
            entidade::Coluna(grdOcorrencia, QLatin1String(campo), QString::fromUtf8(titulo), 120);
    }
    B_AdicionaOcorrencia =
        botao(tsOcorrencia, QStringLiteral("B_AdicionaOcorrencia"), QStringLiteral("&Adiciona"), 4);
    B_ModificaOcorrencia =
        botao(tsOcorrencia, QStringLiteral("B_ModificaOcorrencia"), QStringLiteral("&Modifica"), 98);
    B_ExcluiOcorrencia =
        botao(tsOcorrencia, QStringLiteral("B_ExcluiOcorrencia"), QStringLiteral("&Exclui"), 192);
    // The numbers are the action codes the sub-registers share: 0 adds, 1 changes and 2 deletes.
    // SubCadastro and ContaClick read them.
    B_AdicionaOcorrencia->OnClick = [this](TObject *) { OcorrenciaClick(0); };
    B_ModificaOcorrencia->OnClick = [this](TObject *) { OcorrenciaClick(1); };
    B_ExcluiOcorrencia->OnClick = [this](TObject *) { OcorrenciaClick(2); };
    grdOcorrencia->OnDblClick = [this](TObject *) { B_ModificaOcorrencia->Click(); };
    grdArmazem = grade(tsArmazem, QStringLiteral("grdArmazem"), dsArmazem.get());
    {
        const std::pair<const char *, const char *> colunas[] = {{"NOME", "Nome"},
                                                                 {"ENDERECO", "Endereço"},
                                                                 {"BAIRRO", "Bairro"},
                                                                 {"CIDADE", "Cidade"},
                                                                 {"ESTADO", "UF"},
                                                                 {"CEP", "CEP"},
                                                                 {"UNIDADE_MEDIDA", "Unidade Medida"},
                                                                 {"CAPACIDADE_ARMAZENAMENTO", "Capacidade"},
                                                                 {"OBSERVACAO", "Observação"}};
        for (const auto &[campo, titulo] : colunas)
            entidade::Coluna(grdArmazem, QLatin1String(campo), QString::fromUtf8(titulo), 90);
    }
    B_AdicionaArmazem = botao(tsArmazem, QStringLiteral("B_AdicionaArmazem"), QStringLiteral("&Adiciona"), 4);
    B_ModificaArmazem =
        botao(tsArmazem, QStringLiteral("B_ModificaArmazem"), QStringLiteral("&Modifica"), 98);
    B_ExcluiArmazem = botao(tsArmazem, QStringLiteral("B_ExcluiArmazem"), QStringLiteral("&Exclui"), 192);
    B_AdicionaArmazem->OnClick = [this](TObject *) { ArmazemClick(0); };
    B_ModificaArmazem->OnClick = [this](TObject *) { ArmazemClick(1); };
    B_ExcluiArmazem->OnClick = [this](TObject *) { ArmazemClick(2); };
    grdArmazem->OnDblClick = [this](TObject *) { B_ModificaArmazem->Click(); };
    B_AdicionaConta->OnClick = [this](TObject *) { ContaClick(0); };
    B_ModificaConta->OnClick = [this](TObject *) { ContaClick(1); };
    B_ExcluiConta->OnClick = [this](TObject *) { ContaClick(2); };
    grdContas->OnDblClick = [this](TObject *) { B_ModificaConta->Click(); };

    auto rotulo = [this](TWinControl *pai, const QString &t, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + QString(t).remove(QLatin1Char(' ')), pai);
        l->SetCaption(t);
        l->SetBounds(x, y, 140, 15);
    };
    // A max of 0 means that no length limit is set on the control. Text is forced to upper case,
    // so a field that must keep small letters cannot use this helper; the Pix key has its own memo
    // for instance.
    auto edit = [this](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w,
                       int max = 0) {
        auto *e = Make<TDBEdit>(this, nome, pai);
        e->SetDataSource(dsFornecedor.get());
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(ecUpperCase);
        if (max) e->SetMaxLength(max);
        return e;
    };
    // Captions and stored values are paired by position: "Boleto Bancário", second in its list,
    // stores "B". Both lists need the same length and order, and a change to a value has to reach
    // the code that compares it, such as FORMA_LANCAMENTO in AntesDeGravar.
    auto radios = [this](TWinControl *pai, const QString &nome, const QString &caption, const QString &campo,
                         const QStringList &itens, const QStringList &valores, int x, int y, int w) {
        auto *r = Make<TDBRadioGroup>(this, nome, pai);
        r->SetCaption(caption);
        for (const QString &i : itens)
            r->Items()->Add(i);
        for (const QString &v : valores)
            r->Values()->Add(v);
        r->SetColumns(int(itens.size()));
        r->SetDataSource(dsFornecedor.get());
        r->SetDataField(campo);
        r->SetBounds(x, y, w, 40);
        return r;
    };
    rotulo(tsInformacoes, QStringLiteral("CNPJ da Matriz"), 8, 8);
    dbeCGCMatriz =
        edit(tsInformacoes, QStringLiteral("dbeCGCMatriz"), QStringLiteral("CGC_MATRIZ"), 8, 24, 150);
    rotulo(tsInformacoes, QStringLiteral("Vendedor"), 170, 8);
    dbeVendedor =
        edit(tsInformacoes, QStringLiteral("dbeVendedor"), QStringLiteral("NOME_VENDEDOR"), 170, 24, 250);
    dbrgFormaLancamento = radios(tsInformacoes, QStringLiteral("dbrgFormaLancamento"),
                                 QStringLiteral("Forma de Pagamento"), QStringLiteral("FORMA_LANCAMENTO"),
                                 {QStringLiteral("Depósito"), QStringLiteral("Boleto Bancário"), "PIX"},
                                 {"D", "B", "P"}, 8, 52, 380);
    rotulo(tsInformacoes, QStringLiteral("Banco"), 8, 100);
    dbeBanco = edit(tsInformacoes, QStringLiteral("dbeBanco"), QStringLiteral("CODIGO_BANCO"), 8, 116, 50, 3);
    rotulo(tsInformacoes, QStringLiteral("Agência"), 70, 100);
    dbeAgencia =
        edit(tsInformacoes, QStringLiteral("dbeAgencia"), QStringLiteral("CODIGO_AGENCIA"), 70, 116, 80, 10);
    dbeDigitoAgencia = edit(tsInformacoes, QStringLiteral("dbeDigitoAgencia"),
                            QStringLiteral("DIGITO_AGENCIA"), 154, 116, 30, 2);
    rotulo(tsInformacoes, QStringLiteral("Conta"), 196, 100);
    dbeConta = edit(tsInformacoes, QStringLiteral("dbeConta"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
                    196, 116, 120, 12);
    dbeDigitoConta = edit(tsInformacoes, QStringLiteral("dbeDigitoConta"),
                          QStringLiteral("DIGITO_CONTA_CORRENTE"), 320, 116, 30, 2);
    rotulo(tsInformacoes, QStringLiteral("Tipo Chave Pix"), 8, 146);
    cbTipoChave = Make<TDBComboBox>(this, QStringLiteral("cbTipoChave"), tsInformacoes);
    // The codes are told apart by the checks further down: 01 is a phone, 02 an e-mail and 03 a
    // CPF or CNPJ, while 04 gets a length limit and no check of its shape.
    for (const char *k : {"01", "02", "03", "04"})
        cbTipoChave->Items()->Add(QLatin1String(k));
    cbTipoChave->SetDataSource(dsFornecedor.get());
    cbTipoChave->SetDataField(QStringLiteral("TIPO_CHAVE"));
    cbTipoChave->SetBounds(8, 162, 80, 21);
    rotulo(tsInformacoes, QStringLiteral("Chave Pix"), 100, 146);
    mmChavePix = Make<TDBMemo>(this, QStringLiteral("mmChavePix"), tsInformacoes);
    mmChavePix->SetDataSource(dsFornecedor.get());
    mmChavePix->SetDataField(QStringLiteral("CHAVE_PIX"));
    mmChavePix->SetBounds(100, 162, 400, 40);
    dbrgSituacao = radios(tsInformacoes, QStringLiteral("dbrgSituacao"), QStringLiteral("Situação"),
                          QStringLiteral("SITUACAO"), {QStringLiteral("Ativo"), QStringLiteral("Inativo")},
                          {"A", "I"}, 8, 210, 200);
    dbrgTipoFornecedor =
        radios(tsInformacoes, QStringLiteral("dbrgTipoFornecedor"), QStringLiteral("Tipo Fornecedor"),
               QStringLiteral("TIPO_FORNECEDOR"),
               {QStringLiteral("Material"), QStringLiteral("Matéria-Prima")}, {"M", "P"}, 220, 210, 240);
    // For descriptions that belong to a code beside them. The user cannot type in them or reach
    // them with Tab; the exit handler of the code's edit fills them.
    auto somenteLeitura = [](TDBEdit *e) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
        return e;
    };
    // The helper takes the edit's OnKeyDown so that F3 presses the button. Another key handler put
    // on the same edit later would replace this one and lose the shortcut.
    auto botaoPesquisa = [this](TWinControl *pai, const QString &nome, TDBEdit *e, int x, int y) {
        auto *b = Make<TSpeedButton>(this, nome, pai);
        b->SetBounds(x, y, 23, 22);
        e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) b->Click();
        };
        return b;
    };
    sbBanco = botaoPesquisa(tsInformacoes, QStringLiteral("sbBanco"), dbeBanco, 360, 116);
    dbeDescricaoBanco = somenteLeitura(edit(tsInformacoes, QStringLiteral("dbeDescricaoBanco"),
                                            QStringLiteral("DESCRICAO_BANCO"), 386, 116, 250));
    rotulo(tsInformacoes, QStringLiteral("Layout da Ordem de Compra"), 8, 256);
    dbeLayoutOC = edit(tsInformacoes, QStringLiteral("dbeLayoutOC"), QStringLiteral("ID_LAYOUT_ORDEM_COMPRA"),
                       8, 272, 60);
    sbLayoutOC = botaoPesquisa(tsInformacoes, QStringLiteral("sbLayoutOC"), dbeLayoutOC, 70, 272);
    dbeDescricaoLayoutOC = somenteLeitura(edit(tsInformacoes, QStringLiteral("dbeDescricaoLayoutOC"),
                                               QStringLiteral("LAYOUT_ORDEM_COMPRA"), 96, 272, 250));
    rotulo(tsInformacoes, QStringLiteral("Tipo"), 360, 256);
    dbeTipo = edit(tsInformacoes, QStringLiteral("dbeTipo"), QStringLiteral("CODIGO_TIPO_FORNECEDOR"), 360,
                   272, 60);
    sbTipo = botaoPesquisa(tsInformacoes, QStringLiteral("sbTipo"), dbeTipo, 422, 272);
    dbeDescricaoTipo = somenteLeitura(
        edit(tsInformacoes, QStringLiteral("dbeDescricaoTipo"), QStringLiteral("DESCRICAO"), 448, 272, 250));
    dbrgFormaEnvioCotacao =
        radios(tsInformacoes, QStringLiteral("dbrgFormaEnvioCotacao"),
               QStringLiteral("Formato Envio Cotação"), QStringLiteral("FORMA_ENVIO_COTACAO"),
               {QStringLiteral("Impresso"), QStringLiteral("E-mail"), QStringLiteral("Web")}, {"F", "M", "W"},
               8, 300, 300);
    dbrgTipoConta = radios(tsInformacoes, QStringLiteral("dbrgTipoConta"), QStringLiteral("Tipo de Conta"),
                           QStringLiteral("TIPO_CONTA"),
                           {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")}, {"1", "2"},
                           320, 300, 300);
    chkSujeitoPrazoFixo = Make<TDBCheckBox>(this, QStringLiteral("chkSujeitoPrazoFixo"), tsInformacoes);
    chkSujeitoPrazoFixo->SetCaption(QStringLiteral("Sujeito a Prazos Fixos para Vencimentos"));
    chkSujeitoPrazoFixo->SetHint(
        QStringLiteral("Os vencimentos dos títulos gerados através de Nota Entrada serão "
                       "ajustados conforme prazo fixo estabelecido"));
    chkSujeitoPrazoFixo->SetDataSource(dsFornecedor.get());
    chkSujeitoPrazoFixo->SetDataField(QStringLiteral("SUJEITO_PRAZO_FIXO_VECTO"));
    chkSujeitoPrazoFixo->SetBounds(8, 348, 320, 17);
    pnlPessoaFisica = Make<TPanel>(this, QStringLiteral("pnlPessoaFisica"), tsInformacoes);
    pnlPessoaFisica->SetCaption(QString());
    pnlPessoaFisica->SetBounds(8, 372, 420, 48);
    {
        auto *l = Make<TLabel>(this, QStringLiteral("lblOrgaoEmissorRG"), pnlPessoaFisica);
        l->SetCaption(QStringLiteral("Orgão Emissor RG"));
        l->SetBounds(4, 2, 150, 15);
        auto *m = Make<TLabel>(this, QStringLiteral("lblInscricaoINSS"), pnlPessoaFisica);
        m->SetCaption(QStringLiteral("Número Inscrição INSS"));
        m->SetBounds(170, 2, 200, 15);
    }
    dbeOrgaoEmissorRG = edit(pnlPessoaFisica, QStringLiteral("dbeOrgaoEmissorRG"),
                             QStringLiteral("ORGAO_EMISSOR_RG"), 4, 18, 150);
    dbeInscricaoINSS = edit(pnlPessoaFisica, QStringLiteral("dbeInscricaoINSS"),
                            QStringLiteral("NUMERO_INSCRICAO_INSS"), 170, 18, 150);
    gbSEFIP = Make<TGroupBox>(this, QStringLiteral("gbSEFIP"), tsInformacoes);
    gbSEFIP->SetCaption(QStringLiteral("SEFIP"));
    gbSEFIP->SetBounds(440, 372, 200, 48);
    {
        auto *l = Make<TLabel>(this, QStringLiteral("lblCBO"), gbSEFIP);
        l->SetCaption(QStringLiteral("CBO"));
        l->SetBounds(6, 20, 30, 15);
    }
    dbeCBO = edit(gbSEFIP, QStringLiteral("dbeCBO"), QStringLiteral("CBO"), 40, 18, 100);

    // fiscal
    dbrgFormaCalculoDifal =
        radios(tsFiscal, QStringLiteral("dbrgFormaCalculoDifal"), QStringLiteral("Forma Cálculo Difal"),
               QStringLiteral("FORMA_CALCULO_DIFAL"),
               {QStringLiteral("Base Única (Por Fora)"), QStringLiteral("Base Dupla (Por Dentro)")},
               {"U", "D"}, 8, 8, 420);
    auto marca = [this](TWinControl *pai, const QString &nome, const QString &caption, const QString &campo,
                        int x, int y) {
        auto *k = Make<TDBCheckBox>(this, nome, pai);
        k->SetCaption(caption);
        k->SetDataSource(dsFornecedor.get());
        k->SetDataField(campo);
        k->SetBounds(x, y, 560, 17);
        return k;
    };
    chkSujeitoRetencaoIVA =
        marca(tsFiscal, QStringLiteral("chkSujeitoRetencaoIVA"), QStringLiteral("Sujeito a Retenção IVA"),
              QStringLiteral("SUJEITO_RETENCAO_IVA"), 8, 56);
    chkLiminarICMS =
        marca(tsFiscal, QStringLiteral("chkLiminarICMS"),
              QStringLiteral("Possui liminar sobre \"Exclusão do ICMS e FECP da base de cálculo de "
                             "PIS/COFINS\""),
              QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS"), 8, 80);
    chkPrevidencia =
        marca(tsFiscal, QStringLiteral("chkPrevidencia"),
              QStringLiteral("Contribuinte da \"Contribuição Previdenciaria sobre a Receita Bruta\""),
              QStringLiteral("PREVIDENCIA_SOBRE_RECEITA_BRU"), 8, 104);
    dbrgNaturezaEstabelecimento =
        radios(tsFiscal, QStringLiteral("dbrgNaturezaEstabelecimento"),
               QStringLiteral("Natureza Estabelecimento"), QStringLiteral("NATUREZA_ESTABELECIMENTO"),
               {QString(), QStringLiteral("Distribuidor"), QStringLiteral("Fabricante"),
                QStringLiteral("Operador Logístico"), QStringLiteral("Importador")},
               {"0", "1", "2", "3", "4"}, 8, 132, 640);

    // performance
    {
        // The first four marks are typed by the user; the fifth column, the total, is shown beside
        // them and treated apart in the loop.
        const std::pair<const char *, const char *> notas[] = {{"PRECO_JUSTO", "Preço Justo"},
                                                               {"QUALIDADE", "Qualidade"},
                                                               {"PONTUALIDADE", "Pontualidade"},
                                                               {"ATENDIMENTO", "Atendimento"},
                                                               {"INDICE_DESEMPENHO", "Total"}};
        int x = 8;
        for (const auto &[campo, titulo] : notas) {
            rotulo(tsIndices, QString::fromUtf8(titulo), x, 8);
            TDBEdit *e = edit(tsIndices, QStringLiteral("dbe") + QLatin1String(campo), QLatin1String(campo),
                              x, 24, 90);
            // The query reads INDICE_DESEMPENHO, but neither the INSERT nor the UPDATE writes it,
            // so the edit that shows it takes no input.
            if (QLatin1String(campo) == QLatin1String("INDICE_DESEMPENHO")) {
                dbeIndiceDesempenho = somenteLeitura(e);
                e->SetEnabled(false);
            }
            x += 100;
        }
        const std::pair<const char *, const char *> marcas[] = {
            {"CHEQUE_DEVOLVIDO", "Cheque Devolvido"},
            {"CHEQUE_ROUBADO", "Cheque Roubado"},
            {"PROTESTO", "Protesto"},
            {"ACAO_JUDICIAL", "Ação Judicial"},
            {"PONTUALIDADE_PAGTOS", "Pontualidade Pagamento"}};
        int y = 56;
        for (const auto &[campo, titulo] : marcas) {
            marca(tsIndices, QStringLiteral("chk") + QLatin1String(campo), QString::fromUtf8(titulo),
                  QLatin1String(campo), 8, y);
            y += 22;
        }
        // y goes on from the check boxes: 56 plus 5 times 22 puts the first group at 166 and the
        // next two at 212 and 258. A flag added above moves these groups down by itself.
        const std::pair<const char *, const char *> balancos[] = {{"BALANCO_ATUAL", "Balanço Atual"},
                                                                  {"BALANCO_ULTIMO", "Último Balanço"},
                                                                  {"BALANCO_PENULTIMO", "Penúltimo Balanço"}};
        for (const auto &[campo, titulo] : balancos) {
            radios(tsIndices, QStringLiteral("dbrg") + QLatin1String(campo), QString::fromUtf8(titulo),
                   QLatin1String(campo),
                   {QStringLiteral("Bom"), QStringLiteral("Ruim"), QStringLiteral("Ótimo")}, {"B", "R", "O"},
                   8, y, 300);
            y += 46;
        }
    }

    rotulo(tsRecebimento, QStringLiteral("Órgão Sanitário"), 8, 8);
    dbeOrgaoSanitario = Make<TDBComboBox>(this, QStringLiteral("dbeOrgaoSanitario"), tsRecebimento);
    dbeOrgaoSanitario->SetDataSource(dsFornecedor.get());
    dbeOrgaoSanitario->SetDataField(QStringLiteral("ORGAO_SANITARIO"));
    dbeOrgaoSanitario->SetBounds(8, 24, 100, 21);
    rotulo(tsRecebimento, QStringLiteral("SIF"), 120, 8);
    dbeSIF = edit(tsRecebimento, QStringLiteral("dbeSIF"), QStringLiteral("SIF"), 120, 24, 80, 6);
    rotulo(tsRecebimento, QStringLiteral("Forma Recepção Produtos/Materiais"), 8, 52);
    // A plain combo, not a bound one, because the stored mode is the position less one and the
    // first entry is null. The value travels by hand: cbFormaRecepcaoChange writes it into the
    // row, and the data-change handler brings it back to the combo.
    cbFormaRecepcao = Make<TComboBox>(this, QStringLiteral("cbFormaRecepcao"), tsRecebimento);
    cbFormaRecepcao->SetStyle(csDropDownList);
    for (const QString &f : FormasRecepcao())
        cbFormaRecepcao->Items()->Add(f);
    cbFormaRecepcao->SetBounds(8, 68, 460, 21);
    rotulo(tsRecebimento, QStringLiteral("Modelo Arquivo"), 8, 96);
    dbeModeloArquivo = edit(tsRecebimento, QStringLiteral("dbeModeloArquivo"),
                            QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"), 8, 112, 80);
    sbModeloArquivo =
        botaoPesquisa(tsRecebimento, QStringLiteral("sbModeloArquivo"), dbeModeloArquivo, 90, 112);
    dbeDescricaoModeloArquivo =
        somenteLeitura(edit(tsRecebimento, QStringLiteral("dbeDescricaoModeloArquivo"),
                            QStringLiteral("DESCRICAO_MODELO_ARQUIVO"), 116, 112, 240));
    rotulo(tsRecebimento, QStringLiteral("Modelo Etiqueta"), 370, 96);
    dbeModeloEtiqueta = edit(tsRecebimento, QStringLiteral("dbeModeloEtiqueta"),
                             QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS"), 370, 112, 80);
    sbModeloEtiqueta =
        botaoPesquisa(tsRecebimento, QStringLiteral("sbModeloEtiqueta"), dbeModeloEtiqueta, 452, 112);
    dbeDescricaoModeloEtiqueta =
        somenteLeitura(edit(tsRecebimento, QStringLiteral("dbeDescricaoModeloEtiqueta"),
                            QStringLiteral("DESCRICAO_MODELO_ETIQUETA"), 478, 112, 240));

    grdHistoricoBloqueio = Make<TDBGrid>(this, QStringLiteral("grdHistoricoBloqueio"), tsHistoricoBloqueio);
    grdHistoricoBloqueio->SetBounds(0, 0, 780, 580);
    grdHistoricoBloqueio->SetReadOnly(true);
    grdHistoricoBloqueio->SetDataSource(dsHistoricoBloqueio.get());
    entidade::Coluna(grdHistoricoBloqueio, QStringLiteral("DATA"), QStringLiteral("Data"), 120);
    entidade::Coluna(grdHistoricoBloqueio, QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), 380);
    entidade::Coluna(grdHistoricoBloqueio, QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 100);
    entidade::Coluna(grdHistoricoBloqueio, QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 100);

    FirstTabField = dbeCGCMatriz;
    B_BloquearCompra->OnClick = [this](TObject *s) { B_BloquearCompraClick(s); };
    cbTipoChave->OnChange = [this](TObject *s) { cbTipoChaveChange(s); };
    cbFormaRecepcao->OnChange = [this](TObject *s) { cbFormaRecepcaoChange(s); };
    // Leaving the memo checks the key's shape at once; the same check runs again on saving, for a
    // save that starts while the memo still has the focus.
    mmChavePix->OnExit = [this](TObject *) { ChecaChavePix(); };
    mmChavePix->OnKeyPress = [this](TObject *s, char &k) { mmChavePixKeyPress(s, k); };
    // The inspection fields belong to raw-material suppliers, so the choice of type opens or
    // closes them right away.
    dbrgTipoFornecedor->OnClick = [this](TObject *) { HabilitaInspecao(); };
    // A model code typed under a mode that does not use it is also cleared when the user changes
    // tabs, not just when the mode itself changes.
    PageControl1->OnChange = [this](TObject *) { AplicaFormaRecepcao(); };
    dbeBanco->OnExit = [this](TObject *s) { dbeBancoExit(s); };
    dbeLayoutOC->OnExit = [this](TObject *s) { dbeLayoutOCExit(s); };
    dbeTipo->OnExit = [this](TObject *s) { dbeTipoExit(s); };
    dbeModeloArquivo->OnExit = [this](TObject *s) { dbeModeloArquivoExit(s); };
    dbeModeloEtiqueta->OnExit = [this](TObject *s) { dbeModeloEtiquetaExit(s); };
    // The number after the SQL is the result column, counted from 1: the code is the second column
    // here and the first in the two model searches below. Swapping the SELECT's columns means
    // changing it too.
    sbBanco->OnClick = [this](TObject *) {
        Pesquisa(dbeBanco,
                 QStringLiteral("SELECT NOME AS \"Nome\", CODIGO_BANCO AS \"Código\" FROM VORNA_FIN.BANCO "
                                "WHERE NOME LIKE :WordSearch ORDER BY NOME"),
                 2, {}, [this](TObject *s) { dbeBancoExit(s); });
    };
    sbLayoutOC->OnClick = [this](TObject *) {
        Pesquisa(dbeLayoutOC,
                 QStringLiteral("SELECT DESCRICAO AS \"Descrição\", ID_LAYOUT_ORDEM_COMPRA AS \"Código\" "
                                "FROM VORNA_MAT.LAYOUT_ORDEM_COMPRA WHERE DESCRICAO LIKE :WordSearch "
                                "ORDER BY DESCRICAO"),
                 2, {}, [this](TObject *s) { dbeLayoutOCExit(s); });
    };
    sbTipo->OnClick = [this](TObject *) {
        Pesquisa(
            dbeTipo,
            QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_TIPO_FORNECEDOR AS \"Código\" FROM "
                           "VORNA_MAT.TIPO_FORNECEDOR WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"),
            2, {}, [this](TObject *s) { dbeTipoExit(s); });
    };
    // Offers just the active layouts meant for reception. dbeModeloArquivoExit checks the same two
    // conditions again, since a code can also be typed without the search.
    sbModeloArquivo->OnClick = [this](TObject *) {
        Pesquisa(dbeModeloArquivo,
                 QStringLiteral(
                     "SELECT ID_LAYOUT_ARQUIVO_EXP_REC AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                     "VORNA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE RECEPCAO = 1 AND ATIVO = 1 AND DESCRICAO LIKE "
                     ":WordSearch ORDER BY DESCRICAO"),
                 1, QStringLiteral("Pesquisa Modelo Arquivo"),
                 [this](TObject *s) { dbeModeloArquivoExit(s); });
    };
    // Inactive label layouts are left out of the list; one typed by hand is refused by
    // dbeModeloEtiquetaExit.
    sbModeloEtiqueta->OnClick = [this](TObject *) {
        Pesquisa(dbeModeloEtiqueta,
                 QStringLiteral(
                     "SELECT ID_LAYOUT_ETIQUETA_TERCEIROS AS \"Código\", DESCRICAO AS \"Descrição\", "
                     "LEITURAS AS \"Leituras\" FROM VORNA_VEN.LAYOUT_ETIQUETA_TERCEIROS WHERE ATIVO = 1 AND "
                     "DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"),
                 1, QStringLiteral("Pesquisa Modelo Etiqueta"),
                 [this](TObject *s) { dbeModeloEtiquetaExit(s); });
    };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    qryFornecedor->BeforePost = [this](data::TDataSet *d) { AntesDeGravar(d); };
    qryFornecedor->OnNewRecord = [this](data::TDataSet *d) { NovaLinha(d); };
    // Bound controls put the row into editing by themselves at the first change, so the right to
    // edit is enforced here, at the dataset. Abort stops the insert or edit without a message, and
    // the same handler serves BeforeEdit below.
    qryFornecedor->BeforeInsert = [this](data::TDataSet *) {
        if (!editavel_) data::Abort();
    };
    qryFornecedor->BeforeEdit = qryFornecedor->BeforeInsert;
    // The save button and its menu item follow the state of the row. FormShow sets the button once
    // more, because editavel_ can change without a change of state that would fire this.
    dsFornecedor->OnStateChange = [this](data::TDataSource *) {
        B_Grava->SetEnabled(editavel_ && Editando());
        Grava1->SetEnabled(B_Grava->Enabled());
    };
    // Runs for a move, a reopening and a change to a field. A closed query has no fields to read,
    // hence the first test. The stored mode goes back to the combo one position higher: null gives
    // 0, mode 0 gives 1 and mode 4 gives 5.
    dsFornecedor->OnDataChange = [this](data::TDataSource *) {
        if (!qryFornecedor->Active()) return;
        {
            const data::TField &modo = qryFornecedor->FieldByName(QStringLiteral("FORMA_RECEPCAO_PROD_MAT"));
            cbFormaRecepcao->SetItemIndex(qryFornecedor->IsEmpty() || modo.IsNull() ? 0
                                                                                    : modo.AsInteger() + 1);
        }
        // The agency opens for typing once the bank is recognised. dbeBancoExit fills
        // DESCRICAO_BANCO, that change fires this handler again, and the edit becomes enabled;
        // with an unknown bank it stays closed.
        dbeAgencia->SetEnabled(
            editavel_ && !qryFornecedor->IsEmpty() &&
            !qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_BANCO")).AsString().isEmpty());
    };

    // the grids' pop-up menus repeat their tab's buttons
    auto menu = [this](TDBGrid *g, const QString &nome,
                       std::initializer_list<std::tuple<const char *, const char *, TButton *>> itens) {
        // The items take their names from the menu's name and a running number, "pmContas1",
        // "pmContas2" and so on. That keeps component names distinct as long as the menu names
        // are.
        auto *m = Make<TPopupMenu>(this, nome);
        int i = 0;
        for (const auto &[caption, atalho, botao] : itens) {
            TMenuItem *item = AddItem(this, m, nome + QString::number(++i), QString::fromUtf8(caption),
                                      QLatin1String(atalho));
            // The pointer is copied because botao is a name bound to an element of the list, which
            // is gone by the time a click arrives.
            TButton *b = botao;
            item->OnClick = [b](TObject *) {
                // The shortcut and the menu follow the button's state, so the rules that enable
                // buttons need not be repeated for the menus.
                if (b->Enabled()) b->Click();
            };
        }
        g->PopupMenu = m;
    };
    menu(grdContas, QStringLiteral("pmContas"),
         {{"&Adiciona", "Ins", B_AdicionaConta},
          {"&Modifica", "Enter", B_ModificaConta},
          {"&Exclui", "Ctrl+Del", B_ExcluiConta}});
    menu(grdOcorrencia, QStringLiteral("pmOcorrencia"),
         {{"&Adiciona", "Ins", B_AdicionaOcorrencia},
          {"&Modifica", "Enter", B_ModificaOcorrencia},
          {"&Exclui", "Ctrl+Del", B_ExcluiOcorrencia}});
    menu(grdArmazem, QStringLiteral("pmArmazem"),
         {{"&Adiciona", "Ins", B_AdicionaArmazem},
          {"&Modifica", "Enter", B_ModificaArmazem},
          {"&Exclui", "Ctrl+Del", B_ExcluiArmazem}});
    menu(grdGrupo, QStringLiteral("pmGrupo"),
         {{"&Adiciona", "Ins", B_AdicionaGrupo},
          {"&Modifica", "Enter", B_ModificaGrupo},
          {"&Exclui", "Ctrl+Del", B_ExcluiGrupo},
          {"Adiciona Todos", "", B_AdicionaTodos}});
    menu(grdMaterial, QStringLiteral("pmMaterial"),
         {{"&Adiciona", "Ins", B_AdicionaMaterial},
          {"&Modifica", "Enter", B_ModificaMaterial},
          {"&Exclui", "Ctrl+Del", B_ExcluiMaterial}});
    menu(grdParametroFornecedor, QStringLiteral("pmParametroFornecedor"),
         {{"&Adiciona", "Ins", B_AdicionaEmpresa}, {"&Exclui", "Ctrl+Del", B_ExcluiEmpresa}});
    menu(grdContaCategoria, QStringLiteral("pmContaCategoria"),
         {{"&Adiciona", "Ins", B_AdicionaCategoria},
          {"&Modifica", "Enter", B_ModificaCategoria},
          {"&Exclui", "Ctrl+Del", B_ExcluiCategoria}});
    // an inactive account in italics, light text on dark grey
    grdContas->OnDrawColumnCell = [](TObject *, TGridDrawCell &cell) {
        // Rows of active accounts keep the grid's default look; whatever is not 1, a null
        // included, is drawn as inactive.
        if (cell.Value(QStringLiteral("ATIVA")).toInt() == 1) return;
        cell.FontStyle |= fsItalic;
        cell.TextColor = clSilver;
        cell.BrushColor = clGray;
    };

    // creation: the supplier of the entity the entity record holds open
    if (F_Entidade2_Detalhe && F_Entidade2_Detalhe->qryEntidade->Active())
        qryFornecedor->ParamByName(QStringLiteral("ID_ENTIDADE"))
            .SetValue(F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    else
        qryFornecedor->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(0);
    // Opened first because the lists below take their parameters from it. When the entity is no
    // supplier yet, the code bound for the lists is 0; the accounts use the entity's key instead,
    // which is known even then.
    qryFornecedor->Open();
    AtualizaBloqueio();
    AbreGrupos();
    AbreContabilidade();
    AbreOcorrencias();
    AbreArmazens();
    AbreContas();
    PageControl1->SetActivePage(tsInformacoes);
    // Assigned as the last step, so the global does not point to a screen whose construction
    // failed halfway.
    F_Entidade2_Fornecedor = this;
}

// The data sources are detached before the member queries are destroyed, so that neither a source
// nor a control bound to it reads a dataset on its way out. The global is cleared just when it
// still points to this screen; a newer instance keeps its own pointer.
TF_Entidade2_Fornecedor::~TF_Entidade2_Fornecedor() {
    if (F_Entidade2_Fornecedor == this) F_Entidade2_Fornecedor = nullptr;
    dsFornecedor->SetDataSet(nullptr);
    dsHistoricoBloqueio->SetDataSet(nullptr);
    dsContas->SetDataSet(nullptr);
    dsOcorrencia->SetDataSet(nullptr);
    dsGrupo->SetDataSet(nullptr);
    dsParametroFornecedor->SetDataSet(nullptr);
    dsContaCategoria->SetDataSet(nullptr);
    dsMaterial->SetDataSet(nullptr);
    dsArmazem->SetDataSet(nullptr);
}

// The handlers ask this before they assign a field, because writing to a field of a dataset that
// is neither inserting nor editing raises an error.
bool TF_Entidade2_Fornecedor::Editando() const {
    return basecomum::EmEdicao(qryFornecedor.get());
}

// Ends the running operation at a failed check: message, then the tab, then the focus, then Abort.
// The tab comes before the focus because a control on a hidden page cannot take it. Callers rely
// on this not returning: the code after a Recusa assumes that the rule holds.
void TF_Entidade2_Fornecedor::Recusa(const QString &texto, TTabSheet *aba, TWinControl *foco) {
    MessageDlg(texto, mtError, {mbOK});
    if (aba) PageControl1->SetActivePage(aba);
    // An error while moving the focus is swallowed so that the Abort below is still reached;
    // otherwise the caller would get that error in place of the refusal.
    try {
        if (foco && foco->CanFocus()) foco->SetFocus();
    } catch (...) {
    }
    data::Abort();
}

// The defaults of a new supplier, set as the row is begun. They matter beyond comfort:
// GaranteFornecedor may insert a row and save it at once, without the user filling in a field, so
// they have to pass AntesDeGravar. Type 'M' asks for no inspection data, and payment by 'B' asks
// for no bank, account or Pix key.
void TF_Entidade2_Fornecedor::NovaLinha(data::TDataSet *d) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    c("TIPO_FORNECEDOR").SetAsString(QStringLiteral("M"));
    c("SITUACAO").SetAsString(QStringLiteral("A"));
    c("TIPO_CONTA").SetAsInteger(1);
    // 'B' is "Bom" in the three balance groups, while the marks below start at 0.
    for (const char *b : {"BALANCO_ATUAL", "BALANCO_ULTIMO", "BALANCO_PENULTIMO"})
        c(b).SetAsString(QStringLiteral("B"));
    for (const char *n : {"PRECO_JUSTO", "QUALIDADE", "PONTUALIDADE", "ATENDIMENTO"})
        c(n).SetAsInteger(0);
    c("FORMA_ENVIO_COTACAO").SetAsString(QStringLiteral("W"));
    c("FORMA_CALCULO_DIFAL").SetAsString(QStringLiteral("U"));
    c("SUJEITO_RETENCAO_IVA")
        .SetAsInteger(LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 ? 1 : 0);
    for (const char *n : {"SUJEITO_PRAZO_FIXO_VECTO", "PREVIDENCIA_SOBRE_RECEITA_BRU",
                          "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "NATUREZA_ESTABELECIMENTO"})
        c(n).SetAsInteger(0);
    // 'B' is the bank slip, the one form of payment that AntesDeGravar accepts without further
    // data; 'D' would demand a bank, agency and account, and 'P' a Pix key with its type.
    c("FORMA_LANCAMENTO").SetAsString(QStringLiteral("B"));
}

// Settles what the user may do, then shapes the tabs for this entity. The steps that open or close
// particular controls come after HabilitaControles, which is given one flag for the whole form and
// would otherwise undo them.
void TF_Entidade2_Fornecedor::FormShow(TObject *Sender) {
    // editable only for an active entity, a user with the supplier right and
    // an opener that did not ask for a view
    const bool ativa =
        F_Entidade2_Detalhe && F_Entidade2_Detalhe->qryEntidade->Active() &&
        F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
    // Without an open entity record there is no one to ask for the right, so the screen counts as
    // a view.
    const bool direito = F_Entidade2_Detalhe && F_Entidade2_Detalhe->PodeManterTipo(entidade::TipoFornecedor);
    editavel_ = ativa && direito && !SomenteLeitura;
    HabilitaControles(this, editavel_);
    if (!editavel_) {
        // In a view the lookup buttons are switched off one by one, since they would lead to a
        // change of the row. B_Sair is enabled again afterwards so that the screen can still be
        // left.
        for (int i = 0; i < ComponentCount(); ++i)
            if (auto *b = dynamic_cast<TSpeedButton *>(Components(i))) b->SetEnabled(false);
        B_Sair->SetEnabled(true);
    }
    // The row may already be in editing, or not, when the form appears; the state hook does not
    // fire for a change of editavel_, so the button is set here.
    B_Grava->SetEnabled(editavel_ && Editando());
    // A search column is chosen from the start: with no entry selected the index is -1 and
    // PesquisaGrade returns without searching.
    cbPesquisaGrupo->SetItemIndex(0);
    cbPesquisaMaterial->SetItemIndex(0);
    // Group and material buttons depend on the rows as well as on the right to edit, so this has
    // to follow HabilitaControles.
    HabilitaBotoesFornecimento();
    // The warehouses are for companies whose line of business is AGRI; blanks around the stored
    // text and its case make no difference.
    tsArmazem->SetTabVisible(RamoAtividadeEmpresa(EmpresaAtual().toDouble()).trimmed().toUpper() ==
                             QLatin1String("AGRI"));
    {
        data::TQuery orgaos;
        orgaos.SQL() << QStringLiteral("SELECT CODIGO FROM VORNA_MAT.V_ORGAO_SANITARIO ORDER BY CODIGO");
        orgaos.Open();
        // Cleared before filling, because FormShow can run again for the same form and would
        // otherwise repeat the entries.
        dbeOrgaoSanitario->Items()->Clear();
        for (orgaos.First(); !orgaos.Eof(); orgaos.Next())
            dbeOrgaoSanitario->Items()->Add(orgaos.Fields(0)->AsString());
    }
    const bool fisica = F_Entidade2_Detalhe && F_Entidade2_Detalhe->FormaJuridica() == QLatin1String("F");
    pnlPessoaFisica->SetVisible(fisica);
    // Needs the payroll setting and a natural person. For a stored supplier its own TIPO_PESSOA
    // decides; while there is no row yet, the legal form in the entity record stands in for it.
    gbSEFIP->SetVisible(
        LeConfiguracao(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1 &&
        (qryFornecedor->IsEmpty()
             ? fisica
             : qryFornecedor->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QLatin1String("F")));
    // Comes after HabilitaControles for the same reason as the supply buttons: the sanitary fields
    // stay closed for a supplier that does not deliver raw material.
    HabilitaInspecao();
    TF_DetailGrid2::FormShow(Sender);
}

// Reloads the history and derives from it whether purchases are blocked: the state is not a column
// of the supplier but the type of the latest entry. A history 'B', 'D', 'B' means blocked, and an
// empty one means not blocked.
void TF_Entidade2_Fornecedor::AtualizaBloqueio() {
    qryHistoricoBloqueio->Close();
    qryHistoricoBloqueio->ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .SetValue(qryFornecedor->IsEmpty() ? QVariant(0)
                                           : qryFornecedor->FieldByName("CODIGO_FORNECEDOR").Value());
    qryHistoricoBloqueio->Open();
    bool bloqueado = false;
    if (!qryHistoricoBloqueio->IsEmpty()) {
        // Last is the latest entry because the query orders by sequence, ascending.
        qryHistoricoBloqueio->Last();
        bloqueado =
            qryHistoricoBloqueio->FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("B");
    }
    // The caption is more than a text: B_BloquearCompraClick compares it to learn the current
    // state, so a change of wording has to be made in both methods.
    B_BloquearCompra->SetCaption(bloqueado ? QStringLiteral("Des&bloquear Compra")
                                           : QStringLiteral("&Bloquear Compra"));
}

// Adds an entry of the opposite type to the history and reads it back. A new supplier that is not
// stored yet has no code to hang the entry on, so the click is ignored; leaving the question for
// the reason by cancel also changes nothing.
void TF_Entidade2_Fornecedor::B_BloquearCompraClick(TObject *) {
    if (!editavel_ || qryFornecedor->IsEmpty() || qryFornecedor->FieldByName("CODIGO_FORNECEDOR").IsNull())
        return;
    QString motivo;
    if (!InputQuery(QStringLiteral("Motivo"), QStringLiteral("Motivo: "), motivo)) return;
    // The caption set by AtualizaBloqueio tells the state: with "Des&bloquear Compra" showing, the
    // new entry is 'D', otherwise 'B'.
    const bool bloqueado = B_BloquearCompra->Caption() == QLatin1String("Des&bloquear Compra");
    data::TDatabase *db = qryFornecedor->Database();
    // A savepoint can exist only inside a transaction, so one is asked for first. The handler
    // itself does not commit.
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("bloqueio_fornecedor"), [&] {
        // The statement gives the reason, the type and the supplier; the sequence, date and user
        // that the history grid shows are left to the table.
        db->Execute(
            QStringLiteral(
                "INSERT INTO VORNA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR (MOTIVO, TIPO, CODIGO_FORNECEDOR) "
                "VALUES ($1, $2, $3)"),
            {motivo, bloqueado ? QStringLiteral("D") : QStringLiteral("B"),
             qryFornecedor->FieldByName("CODIGO_FORNECEDOR").Value()});
    });
    // Reads the new entry into the grid and turns the button's caption round, which prepares the
    // next click.
    AtualizaBloqueio();
}

// Bound to the entity's key that qryFornecedor was opened with, not to a field of its row, so the
// list can be opened while no supplier row exists. For the same reason ContaClick need not reopen
// it after saving a new supplier.
void TF_Entidade2_Fornecedor::AbreContas() {
    qryContas->Close();
    qryContas->ParamByName(QStringLiteral("ID_ENTIDADE"))
        .SetValue(qryFornecedor->ParamByName("ID_ENTIDADE").Value);
    qryContas->Open();
}

// Fills a new account with the supplier as its own beneficiary: its name, document and legal form,
// active, a current account and not a third party's. The key is drawn here, so a cancelled account
// leaves a gap in the sequence.
void TF_Entidade2_Fornecedor::ContaNova(data::TDataSet *d) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    c("ID_CONTA_CORRENTE_ENTIDADE")
        .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CONTA_CORRENTE_ENTIDADE"))));
    c("ID_ENTIDADE").SetValue(qryFornecedor->FieldByName("ID_ENTIDADE").Value());
    c("NOME").SetAsString(qryFornecedor->FieldByName("RAZAO_SOCIAL").AsString());
    c("ATIVA").SetAsInteger(1);
    c("TIPO_CONTA").SetAsInteger(1);
    // Document and legal form come from the entity record; when that is not open the two fields
    // stay empty and the rest of the defaults still hold.
    if (F_Entidade2_Detalhe) {
        c("CNPJ_CPF_FAVORECIDO")
            .SetAsString(F_Entidade2_Detalhe->qryEntidade->FieldByName("CPF_CNPJ").AsString());
        c("TIPO_PESSOA_FAVORECIDO").SetAsString(F_Entidade2_Detalhe->FormaJuridica());
    }
    c("BENEFICIARIO_TERCEIRO").SetAsInteger(0);
}

// Checks an account before it is posted and leaves by Abort at the first failure, so the row stays
// in editing. The order goes from missing data, through the shape of the numbers, to the query for
// a repeated beneficiary, which is reached when the rest is in order.
void TF_Entidade2_Fornecedor::ContaAntesDeGravar(data::TDataSet *d) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    // Does not return: Abort raises, so the lines after a refusal can assume that the rule holds.
    auto recusa = [](const QString &t, TMsgDlgType tipo) {
        MessageDlg(t, tipo, {mbOK});
        data::Abort();
    };
    // These two texts are computed by the SELECT and would keep their old value until a reopening.
    // They are set by hand, with the same rule as the SQL, so the grid shows the change at once.
    c("DESCRICAO_ATIVA")
        .SetAsString(c("ATIVA").AsInteger() == 1 ? QStringLiteral("Sim") : QStringLiteral("Não"));
    c("DESCRICAO_TIPO_CONTA")
        .SetAsString(c("TIPO_CONTA").AsInteger() != 1 ? QStringLiteral("Poupança")
                                                      : QStringLiteral("Corrente"));
    // the account is where payments go: bank, agency and account as the files take them
    if (c("CODIGO_BANCO").AsString().trimmed().isEmpty())
        recusa(QStringLiteral("Atenção! É obrigatório informar o Banco! Por favor, verifique!!"), mtError);
    if (c("AGENCIA").AsString().trimmed().isEmpty())
        recusa(QStringLiteral("Atenção! É obrigatório informar a Agência! Por favor, verifique!!"), mtError);
    if (c("CONTA").AsString().trimmed().isEmpty())
        recusa(QStringLiteral("Atenção! É obrigatório informar a Conta! Por favor, verifique!!"), mtError);
    // Looks at the numbers themselves, after the three tests above made sure that bank, agency and
    // account are filled; the result converts to true when there is a problem and then carries its
    // message.
    const fornecedor::ProblemaConta p = fornecedor::ConfereConta(
        c("CODIGO_BANCO").AsString(), fornecedor::BancoCadastrado(c("CODIGO_BANCO").AsString()),
        c("AGENCIA").AsString(), c("DIGITO_AGENCIA").AsString(), c("CONTA").AsString(),
        c("DIGITO_CONTA").AsString());
    if (p) recusa(p.mensagem, mtError);
    // In insert state there is no earlier beneficiary to compare with, so a new row is checked in
    // full.
    const bool nova = d->State() == data::TDataSetState::dsInsert;
    const QVariant favorecido = c("ID_ENTIDADE_FAVORECIDO").Value();
    // The query runs for a new account or a changed beneficiary. An account that keeps the one it
    // had is let through, so its other fields can still be corrected.
    if (!favorecido.isNull() &&
        (nova || favorecido.toString() != c("ID_ENTIDADE_FAVORECIDO").OldValue().toString())) {
        // The account's own key is excluded, so the row does not count as its own duplicate. The
        // first comparison limits the query to this screen's dataset; for another one no duplicate
        // is looked for.
        const bool repetido =
            d == qryContas.get() &&
            qryContas->Database()
                ->ExecuteScalar(
                    QStringLiteral("SELECT 1 FROM VORNA_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = $1 "
                                   "AND ID_ENTIDADE_FAVORECIDO = $2 AND ID_CONTA_CORRENTE_ENTIDADE <> $3"),
                    {c("ID_ENTIDADE").Value(), favorecido, c("ID_CONTA_CORRENTE_ENTIDADE").Value()})
                .isValid();
        if (repetido)
            recusa(QStringLiteral("Atenção! Favorecido já cadastrado para essa Entidade."), mtWarning);
    }
    // For a third party a beneficiary that is a supplier must be chosen. Its code comes through
    // the joins on the favoured entity; an empty one and "0" both count as none.
    if (c("BENEFICIARIO_TERCEIRO").AsInteger() == 1 &&
        (c("CODIGO_FORNECEDOR").AsString().isEmpty() ||
         c("CODIGO_FORNECEDOR").AsString() == QLatin1String("0")))
        recusa(QStringLiteral("Atenção! É Necessário informar o Favorecido!"), mtWarning);
}

// Makes sure there is a stored supplier before a sub-register row refers to it. With no row it
// inserts one with the defaults of NovaLinha and saves it; a pending edit is saved too, and a
// stored row that is not being edited passes without a write. False means a view or no entity
// record; a save that is refused or fails leaves by Abort instead.
bool TF_Entidade2_Fornecedor::GaranteFornecedor() {
    if (!editavel_) return false;
    // a first sub-register row saves a new supplier
    if (qryFornecedor->IsEmpty()) qryFornecedor->Insert();
    return !Editando() || GravaFornecedor();
}

// 0 stands for "no supplier yet" and serves as the parameter of the lists, which can then be
// opened at once. The click handlers compare it with the bound value to learn when a list is out
// of date.
QVariant TF_Entidade2_Fornecedor::CodigoFornecedor() const {
    return qryFornecedor->IsEmpty() ? QVariant(0) : qryFornecedor->FieldByName("CODIGO_FORNECEDOR").Value();
}

// Saves the supplier first, then opens the accounts dialog on this screen's own query, so that
// ContaNova and ContaAntesDeGravar apply. Changing and deleting need a row; adding works on an
// empty list.
void TF_Entidade2_Fornecedor::ContaClick(int acao) {
    if (!GaranteFornecedor()) return;
    if (acao != 0 && qryContas->IsEmpty()) return;
    F_Entidade2_Fornecedor_ContasBancarias =
        CreateForm<TF_Entidade2_Fornecedor_ContasBancarias>(this, dsContas.get());
    // The dialog is freed and its global set to null on the way out, also when an Abort or a
    // database error passes through.
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Fornecedor_ContasBancarias); });
    if (acao == 0)
        F_Entidade2_Fornecedor_ContasBancarias->NovoRegistro(qryContas.get());
    else if (acao == 1)
        F_Entidade2_Fornecedor_ContasBancarias->AlteraRegistro(qryContas.get());
    else
        F_Entidade2_Fornecedor_ContasBancarias->ExcluiRegistro(qryContas.get(), true, mrNo);
}

// Binds the supplier's current code. OcorrenciaClick calls it again when a new supplier has just
// received one.
void TF_Entidade2_Fornecedor::AbreOcorrencias() {
    qryOcorrencia->Close();
    qryOcorrencia->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
    qryOcorrencia->Open();
}

// Works as AbreOcorrencias does, and ArmazemClick repeats it for the same reason.
void TF_Entidade2_Fornecedor::AbreArmazens() {
    qryArmazem->Close();
    qryArmazem->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
    qryArmazem->Open();
}

namespace {
// Add, change or delete through a sub-register's dialog, created for the one
// use and freed after it.
template <class Dialogo>
void SubCadastro(TF_Entidade2_Fornecedor *tela, int acao, data::TQuery *q, data::TDataSource *ds,
                 Dialogo *&instancia) {
    // Adding is allowed on an empty list, while changing and deleting have no row to work on there
    // and end without a message.
    if (acao != 0 && q->IsEmpty()) return;
    // The dialog is reached through its global pointer, passed by reference, so it is set while
    // the dialog is open and null again once the guard has run.
    instancia = CreateForm<Dialogo>(tela, ds);
    auto libera = qScopeGuard([&instancia] { FreeAndNil(instancia); });
    if (acao == 0)
        instancia->NovoRegistro(q);
    else if (acao == 1)
        instancia->AlteraRegistro(q);
    else
        instancia->Exclui(q);
}
} // namespace

// Makes sure the supplier is stored, brings the list up to date and hands the action to the
// dialog.
void TF_Entidade2_Fornecedor::OcorrenciaClick(int acao) {
    if (!GaranteFornecedor()) return;
    // the tab was opened before the supplier had its code
    if (qryOcorrencia->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).Value.toString() !=
        CodigoFornecedor().toString())
        AbreOcorrencias();
    // Reached with the list bound to the right code. For a new supplier the parameter was "0" when
    // the screen opened; after the save the code is, say, "120", the texts differ and the list is
    // reopened first.
    SubCadastro(this, acao, qryOcorrencia.get(), dsOcorrencia.get(), F_Entidade2_Fornecedor_Ocorrencia);
}

// The same path as for occurrences: a stored supplier, then a list bound to its code, then the
// dialog.
void TF_Entidade2_Fornecedor::ArmazemClick(int acao) {
    if (!GaranteFornecedor()) return;
    // Compared as text, so a value bound as a number and a field value of another numeric type
    // still match when they read the same.
    if (qryArmazem->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).Value.toString() !=
        CodigoFornecedor().toString())
        AbreArmazens();
    SubCadastro(this, acao, qryArmazem.get(), dsArmazem.get(), F_Entidade2_FornecedorArmazemDetalhe);
}

// A change of key type starts the key afresh: the length limit of the new type is set and the old
// key is wiped, since a key of one type rarely fits another.
void TF_Entidade2_Fornecedor::cbTipoChaveChange(TObject *) {
    // A phone takes 14 characters, "+55" with two digits of area code and nine of number. A CNPJ
    // also takes 14 digits, and the 11 of a CPF fit within that. An unlisted type keeps the
    // previous limit.
    static const std::pair<const char *, int> limites[] = {{"01", 14}, {"02", 77}, {"03", 14}, {"04", 40}};
    for (const auto &[k, n] : limites)
        if (cbTipoChave->Text() == QLatin1String(k)) mmChavePix->SetMaxLength(n);
    mmChavePix->Clear();
    // The memo is emptied in either case; the field just while the row is being edited, as
    // assigning it outside of that raises an error.
    if (Editando()) qryFornecedor->FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
}

// Carries the choice from the unbound combo to the row. It first brings the row into editing,
// inserting one when the entity is no supplier yet, then stores the mode and drops the models the
// mode does not use.
void TF_Entidade2_Fornecedor::cbFormaRecepcaoChange(TObject *) {
    if (!editavel_) return;
    // A bound control would do this by itself; this combo is not bound, so the row has to be put
    // into insert or edit state by hand.
    if (!Editando()) {
        if (qryFornecedor->IsEmpty())
            qryFornecedor->Insert();
        else
            qryFornecedor->Edit();
    }
    // Read after the row is in editing. Insert and Edit can fire the data-change handler, which
    // sets the combo from the stored mode.
    const int i = cbFormaRecepcao->ItemIndex();
    data::TField &modo = qryFornecedor->FieldByName(QStringLiteral("FORMA_RECEPCAO_PROD_MAT"));
    // Position 0 is "no rule" and is stored as null, not as 0, because 0 is a real mode. Position
    // 1 gives mode 0 and position 5 gives mode 4.
    if (i <= 0)
        modo.Clear();
    else
        modo.SetAsInteger(i - 1);
    AplicaFormaRecepcao();
}

// Keeps the two model fields in line with the mode. It changes nothing outside an edit, so calling
// it on a change of tab does not touch a row that is just being looked at.
void TF_Entidade2_Fornecedor::AplicaFormaRecepcao() {
    if (!Editando()) return;
    const QString modo =
        qryFornecedor->FieldByName(QStringLiteral("FORMA_RECEPCAO_PROD_MAT")).AsString().trimmed();
    // the models the mode does not use: none and modes 2 and 3 use neither,
    // mode 0 the file, mode 1 the label, mode 4 may keep a label
    const bool limpaArquivo = modo != QLatin1String("0");
    // Going from mode 0 to 4 clears the file model and would keep a label. A null mode reads as an
    // empty text, differs from the three compared values and clears both.
    const bool limpaEtiqueta = modo != QLatin1String("1") && modo != QLatin1String("4");
    // The id and its description go together, so that no description stays beside an empty code. A
    // field that is already null is left alone.
    auto limpa = [this](const char *id, const char *descricao) {
        if (!qryFornecedor->FieldByName(QLatin1String(id)).IsNull())
            qryFornecedor->FieldByName(QLatin1String(id)).Clear();
        if (!qryFornecedor->FieldByName(QLatin1String(descricao)).IsNull())
            qryFornecedor->FieldByName(QLatin1String(descricao)).Clear();
    };
    if (limpaArquivo) limpa("ID_LAYOUT_ARQUIVO_EXP_REC", "DESCRICAO_MODELO_ARQUIVO");
    if (limpaEtiqueta) limpa("ID_LAYOUT_ETIQUETA_TERCEIROS", "DESCRICAO_MODELO_ETIQUETA");
}

// The sanitary body and the SIF number are open for a raw-material supplier in an editable screen.
// The colour is set along with the state, so a closed field also looks closed. With no row yet the
// type is unknown and both stay closed.
void TF_Entidade2_Fornecedor::HabilitaInspecao() {
    const bool materiaPrima =
        qryFornecedor->Active() && !qryFornecedor->IsEmpty() &&
        qryFornecedor->FieldByName(QStringLiteral("TIPO_FORNECEDOR")).AsString().trimmed() ==
            QLatin1String("P");
    const bool habilita = editavel_ && materiaPrima;
    dbeSIF->SetEnabled(habilita);
    dbeSIF->SetColor(habilita ? clWindow : clBtnFace);
    dbeOrgaoSanitario->SetEnabled(habilita);
    dbeOrgaoSanitario->SetColor(habilita ? clWindow : clBtnFace);
}

// Filters the typing by key type. Phones and CPF or CNPJ take digits and backspace; the other
// types take whatever is typed. The "+" of a phone cannot be typed and is added below.
void TF_Entidade2_Fornecedor::mmChavePixKeyPress(TObject *, char &Key) {
    const QString tipo = qryFornecedor->FieldByName(QStringLiteral("TIPO_CHAVE")).AsString();
    const bool telefone = tipo == QLatin1String("01");
    if (!telefone && tipo != QLatin1String("03")) return;
    // 8 is backspace. Setting Key to 0 drops the character before the memo sees it.
    if (Key != 8 && (Key < '0' || Key > '9')) {
        Key = 0;
        return;
    }
    // a phone is +55, the area code and the number
    const QString texto = mmChavePix->Text();
    // Runs at the second digit: with "1" in the memo and another "1" pressed, the text becomes
    // "+551", the caret goes to the end and the pressed key then lands there, giving "+5511".
    // Without moving the caret the digit would go in at the wrong place. Backspace is left out so
    // that deleting does not bring the prefix back.
    if (telefone && Key != 8 && texto.size() == 1 && texto.at(0).isDigit()) {
        mmChavePix->SetText(QStringLiteral("+55") + texto);
        mmChavePix->SetSelStart(int(mmChavePix->Text().size()));
    }
}

// Opens the shared search window for a coded edit and puts the chosen code into its field. The
// edit's own exit handler is passed as saida and does the rest, so a searched code and a typed one
// go through the same checks.
void TF_Entidade2_Fornecedor::Pesquisa(TDBEdit *edit, const QString &sql, int coluna, const QString &titulo,
                                       const std::function<void(TObject *)> &saida) {
    // The focus goes to the edit first, so the user returns to it after the search. A failure to
    // take it does not matter for the search.
    try {
        if (edit->CanFocus()) edit->SetFocus();
    } catch (...) {
    }
    if (!editavel_ || !F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(sql);
    // Counted from 1 over the SELECT's columns, so it has to point to the code and not to the
    // description.
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = true;
    // The title is set just when the caller gives one, so the three searches without one leave the
    // window's caption as they find it.
    if (!titulo.isEmpty()) F_PesquisaGlobal->SetCaption(titulo);
    const QVariant v = F_PesquisaGlobal->Open();
    // Null means that nothing was chosen. The row is put into editing after this test, so a
    // cancelled search does not leave an untouched row waiting to be saved.
    if (v.isNull()) return;
    if (!Editando()) {
        if (qryFornecedor->IsEmpty())
            qryFornecedor->Insert();
        else
            qryFornecedor->Edit();
    }
    // The field is assigned, not the edit's text; a bound edit then shows the new value by itself.
    qryFornecedor->FieldByName(edit->DataField()).SetValue(v);
    // Assigning the field does not make the user leave the edit, so its exit step is run by hand
    // to fetch the description and check the code.
    saida(edit);
}

namespace {
// The exit steps of the coded edits run while the row is edited and the field
// holds a value.
bool ComValor(data::TQuery *q, const QString &campo) {
    // Spaces alone count as no value.
    return basecomum::EmEdicao(q) && !q->FieldByName(campo).AsString().trimmed().isEmpty();
}
} // namespace

// Shows the bank's name for the typed code. The name also decides whether the agency can be typed,
// through the data-change handler, so this does more than decorate.
void TF_Entidade2_Fornecedor::dbeBancoExit(TObject *) {
    if (!ComValor(qryFornecedor.get(), QStringLiteral("CODIGO_BANCO"))) return;
    const QString banco = qryFornecedor->FieldByName(QStringLiteral("CODIGO_BANCO")).AsString().trimmed();
    // The field is text and the bank table's code a number: "001" is looked up as 1. A text that
    // is not a number, such as "ABC", is not looked up at all and leaves the name empty.
    bool numero = false;
    const qlonglong codigo = banco.toLongLong(&numero);
    qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_BANCO"))
        .SetValue(numero ? BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("NOME"),
                                      QStringLiteral("CODIGO_BANCO"), {}, codigo)
                         : QVariant());
}

// Refreshes the description beside the purchase order layout; the id in the row stays as it was
// typed or chosen.
void TF_Entidade2_Fornecedor::dbeLayoutOCExit(TObject *) {
    if (!ComValor(qryFornecedor.get(), QStringLiteral("ID_LAYOUT_ORDEM_COMPRA"))) return;
    qryFornecedor->FieldByName(QStringLiteral("LAYOUT_ORDEM_COMPRA"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_MAT.LAYOUT_ORDEM_COMPRA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_LAYOUT_ORDEM_COMPRA"), {},
                             qryFornecedor->FieldByName(QStringLiteral("ID_LAYOUT_ORDEM_COMPRA")).Value()));
}

// The user works with the type's code, while the row stores its id. Here just the description is
// refreshed; the id is resolved in AntesDeGravar.
void TF_Entidade2_Fornecedor::dbeTipoExit(TObject *) {
    if (!ComValor(qryFornecedor.get(), QStringLiteral("CODIGO_TIPO_FORNECEDOR"))) return;
    qryFornecedor->FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(BuscaCampo(
            QStringLiteral("VORNA_MAT.TIPO_FORNECEDOR"), QStringLiteral("DESCRICAO"),
            QStringLiteral("CODIGO_TIPO_FORNECEDOR"), {},
            qryFornecedor->FieldByName(QStringLiteral("CODIGO_TIPO_FORNECEDOR")).AsString().trimmed()));
}

// Checks a file layout on leaving its edit: it has to exist, be active and be meant for reception.
// A refused code is removed from the row, so it cannot be saved by going on.
void TF_Entidade2_Fornecedor::dbeModeloArquivoExit(TObject *) {
    if (!Editando()) return;
    data::TField &id = qryFornecedor->FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
    data::TField &descricao = qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_MODELO_ARQUIVO"));
    // An emptied code takes its description with it; whether the model may be missing depends on
    // the mode and is decided on saving.
    if (id.AsString().trimmed().isEmpty()) {
        descricao.Clear();
        return;
    }
    auto r = BuscaRegistro(QStringLiteral("VORNA_VEN.LAYOUT_ARQUIVO_EXP_REC"),
                           QStringLiteral("DESCRICAO, ATIVO, RECEPCAO"),
                           QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"), {}, id.AsFloat());
    // The focus is moved back before the message, and both fields are cleared before Abort raises.
    // None of the calls below returns once it refuses.
    auto recusa = [&](const QString &t) {
        try {
            if (dbeModeloArquivo->CanFocus()) dbeModeloArquivo->SetFocus();
        } catch (...) {
        }
        MessageDlg(t, mtError, {mbOK});
        id.Clear();
        descricao.Clear();
        data::Abort();
    };
    // r is used freely from here on; that holds because recusa raises when the record was not
    // found.
    if (!r) recusa(QStringLiteral("O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!"));
    // The flag is read as text and converted, so a null gives 0 and counts as inactive.
    if (r->ParamByName(QStringLiteral("ATIVO")).AsString().toInt() == 0)
        recusa(QStringLiteral(
            "O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout "
            "Arquivo Expedição/Recepção!"));
    if (r->ParamByName(QStringLiteral("RECEPCAO")).AsString().toInt() == 0)
        recusa(QStringLiteral(
            "O Modelo Arquivo escolhido não é do Tipo \"Recepção\"! Por favor, verifique o Cadastro "
            "de Layout Arquivo Expedição/Recepção!"));
    descricao.SetAsString(r->ParamByName(QStringLiteral("DESCRICAO")).AsString());
}

// The label layout follows the steps of the file layout, without the test for reception.
void TF_Entidade2_Fornecedor::dbeModeloEtiquetaExit(TObject *) {
    if (!Editando()) return;
    data::TField &id = qryFornecedor->FieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS"));
    data::TField &descricao = qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_MODELO_ETIQUETA"));
    if (id.AsString().trimmed().isEmpty()) {
        descricao.Clear();
        return;
    }
    auto r = BuscaRegistro(QStringLiteral("VORNA_VEN.LAYOUT_ETIQUETA_TERCEIROS"),
                           QStringLiteral("DESCRICAO, ATIVO"), QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS"),
                           {}, id.AsFloat());
    // As above, this leaves by Abort with the code and description cleared, so the lines after it
    // can use r.
    auto recusa = [&](const QString &t) {
        MessageDlg(t, mtError, {mbOK});
        id.Clear();
        descricao.Clear();
        data::Abort();
    };
    if (!r)
        recusa(QStringLiteral(
            "Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta "
            "Terceiros!"));
    if (r->ParamByName(QStringLiteral("ATIVO")).AsString().toInt() == 0)
        recusa(QStringLiteral(
            "Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout "
            "Etiqueta Terceiros!"));
    descricao.SetAsString(r->ParamByName(QStringLiteral("DESCRICAO")).AsString());
}

// Checks the shape of a filled key against its type and refuses by Abort. It runs on leaving the
// memo, on the save button and on posting a Pix supplier. An empty key passes, since whether one
// is needed depends on the form of payment, and the length of a phone is tested in AntesDeGravar
// alone.
void TF_Entidade2_Fornecedor::ChecaChavePix() {
    // With no row there is nothing to check. A row being inserted goes on, whatever IsEmpty says
    // of it.
    if (qryFornecedor->IsEmpty() && !Editando()) return;
    const QString chave = qryFornecedor->FieldByName(QStringLiteral("CHAVE_PIX")).AsString().trimmed();
    const QString tipo = qryFornecedor->FieldByName(QStringLiteral("TIPO_CHAVE")).AsString();
    if (chave.isEmpty()) return;
    if (tipo == QLatin1String("02") && !chave.contains(QLatin1Char('@')))
        Recusa(QStringLiteral("Padrão tipo chave E-mail está incorreto! Por favor, verifique!"),
               tsInformacoes, mmChavePix);
    // 11 digits are a CPF and 14 a CNPJ; a length in between, such as 12, is refused. The digits
    // themselves are not verified here.
    if (tipo == QLatin1String("03") && chave.size() != 11 && chave.size() != 14)
        Recusa(QStringLiteral("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"),
               tsInformacoes, mmChavePix);
}

// Runs on each Post of the supplier, whether the save came from the button, the close question or
// a sub-register. The first broken rule leaves by Recusa, which keeps the row in editing and shows
// the field. On the way it also completes the row: it resolves the type's id and drops a sanitary
// body without a number.
void TF_Entidade2_Fornecedor::AntesDeGravar(data::TDataSet *d) {
    // The values are compared trimmed, so a field holding just spaces counts as empty in the rules
    // below.
    auto texto = [d](const char *n) { return d->FieldByName(QLatin1String(n)).AsString().trimmed(); };
    const QString modo = texto("FORMA_RECEPCAO_PROD_MAT");
    const QStringList formas = FormasRecepcao();
    const QString lead = QStringLiteral("\nFoi selecionada a Forma Recepção Produtos/Materiais \"");
    // The quoted form is one position above the mode, since position 0 is the "no rule" entry:
    // mode 0 names formas.at(1) and mode 1, below, formas.at(2). The other modes demand no model.
    if (modo == QLatin1String("0") && texto("ID_LAYOUT_ARQUIVO_EXP_REC").isEmpty())
        Recusa(QStringLiteral("Campo Modelo Arquivo é obrigatório preenchimento!") + lead + formas.at(1) +
                   QStringLiteral("\"!"),
               tsRecebimento, dbeModeloArquivo);
    if (modo == QLatin1String("1") && texto("ID_LAYOUT_ETIQUETA_TERCEIROS").isEmpty())
        Recusa(QStringLiteral("Campo Modelo Etiqueta obrigatório preenchimento!") + lead + formas.at(2) +
                   QStringLiteral("\"!"),
               tsRecebimento, dbeModeloEtiqueta);
    ResolveContabilidade(d);
    {
        // The type is typed as a code but stored as an id. An empty code clears the id, so
        // removing the type takes effect; an unknown code is refused rather than saved without
        // one.
        const QString tipo = texto("CODIGO_TIPO_FORNECEDOR");
        if (tipo.isEmpty()) {
            d->FieldByName(QStringLiteral("ID_TIPO_FORNECEDOR")).Clear();
        } else {
            const QVariant id =
                BuscaCampo(QStringLiteral("VORNA_MAT.TIPO_FORNECEDOR"), QStringLiteral("ID_TIPO_FORNECEDOR"),
                           QStringLiteral("CODIGO_TIPO_FORNECEDOR"), {}, tipo);
            if (id.isNull()) Recusa(QStringLiteral("Tipo Fornecedor Inválido !"), tsInformacoes, dbeTipo);
            d->FieldByName(QStringLiteral("ID_TIPO_FORNECEDOR")).SetValue(id);
        }
    }
    // A number without the body that issued it is refused for raw material. Rows stored that way
    // read as "SIF" through ColunasLidas and so pass.
    if (texto("TIPO_FORNECEDOR") == QLatin1String("P") && !texto("SIF").isEmpty() &&
        texto("ORGAO_SANITARIO").isEmpty())
        Recusa(QStringLiteral("Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!"),
               tsRecebimento, dbeOrgaoSanitario);
    // The reverse case is repaired without a word: a body with no number says nothing, so it is
    // cleared for either type of supplier.
    if (texto("SIF").isEmpty() && !texto("ORGAO_SANITARIO").isEmpty())
        d->FieldByName("ORGAO_SANITARIO").Clear();
    const QString forma = texto("FORMA_LANCAMENTO");
    // A deposit needs somewhere to go, so bank, agency and account must be filled. Each has its
    // own message and focus, which is why they are tested before the joint check below.
    if (forma == QLatin1String("D")) {
        if (texto("CODIGO_BANCO").isEmpty())
            Recusa(QStringLiteral("Atenção! É obrigatório informar o Banco! Por favor, verifique!!"),
                   tsInformacoes, dbeBanco);
        if (texto("CODIGO_AGENCIA").isEmpty())
            Recusa(QStringLiteral("Atenção! É obrigatório informar a Agência! Por favor, verifique!!"),
                   tsInformacoes, dbeAgencia);
        if (texto("CONTA_CORRENTE_FORNECEDOR").isEmpty())
            Recusa(QStringLiteral("Atenção! É obrigatório informar a Conta! Por favor, verifique!!"),
                   tsInformacoes, dbeConta);
    }
    // bank details, when filled, as the transfer files take them
    const fornecedor::ProblemaConta p = fornecedor::ConfereConta(
        texto("CODIGO_BANCO"), fornecedor::BancoCadastrado(texto("CODIGO_BANCO")), texto("CODIGO_AGENCIA"),
        texto("DIGITO_AGENCIA"), texto("CONTA_CORRENTE_FORNECEDOR"), texto("DIGITO_CONTA_CORRENTE"));
    if (p) {
        // The problem names the field at fault, and the focus goes there. The last branch takes
        // what is left, the account's check digit.
        TWinControl *foco = p.campo == fornecedor::CampoConta::Banco           ? dbeBanco
                            : p.campo == fornecedor::CampoConta::Agencia       ? dbeAgencia
                            : p.campo == fornecedor::CampoConta::DigitoAgencia ? dbeDigitoAgencia
                            : p.campo == fornecedor::CampoConta::Conta         ? dbeConta
                                                                               : dbeDigitoConta;
        Recusa(p.mensagem, tsInformacoes, foco);
    }
    // For Pix the type and the key are both needed, and the type comes first because the checks of
    // the key depend on it.
    if (forma == QLatin1String("P")) {
        const QString tipo = texto("TIPO_CHAVE"), chave = texto("CHAVE_PIX");
        if (tipo.isEmpty())
            Recusa(QStringLiteral("Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!"),
                   tsInformacoes, cbTipoChave);
        if (chave.isEmpty())
            Recusa(QStringLiteral("Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!"),
                   tsInformacoes, mmChavePix);
        // Covers e-mail and CPF or CNPJ. The phone is tested below: fewer than 14 characters is
        // refused, and as the memo stops at 14, a phone has exactly "+55", the area code and nine
        // digits.
        ChecaChavePix();
        if (tipo == QLatin1String("01") && chave.size() < 14)
            Recusa(QStringLiteral("Padrão tipo chave Telefone está incorreto! Por favor, verifique!"),
                   tsInformacoes, mmChavePix);
    }
}

// Writes the supplier: takes the entity's data into the row, posts it, which runs the checks, and
// applies it with the kind link. It returns false just when no entity record is open; a refused
// check or a failed write leaves by Abort, so callers must be ready for an exception as well as
// for the result.
bool TF_Entidade2_Fornecedor::GravaFornecedor() {
    if (!F_Entidade2_Detalhe) return false;
    data::TQuery *e = F_Entidade2_Detalhe->qryEntidade;
    data::TQuery *f = qryFornecedor.get();
    // The fields below can be assigned only in insert or edit state.
    if (!Editando()) f->Edit();
    // A supplier takes over the entity's code when it is created. In a new try after a failed
    // write the row is in edit state and already has its code, so this step is passed over.
    if (f->State() == data::TDataSetState::dsInsert)
        f->FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))
            .SetValue(e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
    entidade::TEntidade ent;
    // These columns repeat the entity record and are overwritten on each save. A value put into
    // them elsewhere on this screen would not last, and a change to the entity reaches the
    // supplier with the next save here.
    F_Entidade2_Detalhe->PegaDadosEntidade(ent);
    auto poe = [f](const char *c, const QString &v) { f->FieldByName(QLatin1String(c)).SetAsString(v); };
    f->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(ent.ID);
    poe("TIPO_PESSOA", ent.TipoPessoa);
    poe("CGC", ent.CGC);
    poe("INSCRICAO_ESTADUAL", ent.IE);
    poe("RAZAO_SOCIAL", ent.Nome);
    poe("NOME_FANTASIA", ent.Fantasia);
    poe("CEP", ent.CEP);
    poe("ENDERECO", ent.Endereco);
    poe("NUMERO", ent.Numero);
    poe("BAIRRO", ent.Bairro);
    poe("CIDADE", ent.Cidade);
    poe("UF", ent.UF);
    poe("CAIXA_POSTAL", ent.CaixaPostal);
    poe("E_MAIL", ent.EMail);
    poe("FONE", ent.Fone);
    poe("FAX", ent.FAX);
    data::TDatabase *db = f->Database();
    // Asked for before the row is applied, because the savepoint used below needs an open
    // transaction.
    entidade::IniciaTransacao(db);
    // With cached updates this runs AntesDeGravar and leaves the row in the client. It stands
    // outside the try on purpose of effect: a refused check has already shown its message and must
    // not be reported again as a write error.
    f->Post();
    try {
        // no supplier row without its kind link
        fornecedor::AplicaComVinculo(f, QStringLiteral("grava_fornecedor"), ent.ID,
                                     F_Entidade2_Detalhe->IdTipo(entidade::TipoFornecedor));
    } catch (const std::exception &x) {
        // The row was posted, so it is put back into editing before the message: the user's input
        // stays, the save button is enabled again and a new try can follow.
        f->Edit();
        // A row locked by someone else is an everyday case and gets a plain warning; the rest is
        // shown with the server's own text.
        if (entidade::ErroDeBloqueio(x)) {
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
        } else {
            const auto *de = dynamic_cast<const data::Exception *>(&x);
            MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") +
                           (de ? de->Message() : QString::fromUtf8(x.what())),
                       mtError, {mbOK});
        }
        // The error has been reported, so the caller is stopped without a second message. The form
        // stays open because no modal result has been set.
        data::Abort();
    }
    // Clears the cached change once it has been written, so the next ApplyUpdates does not send it
    // again. This concerns the client's cache and is no commit of the database.
    f->CommitUpdates();
    // A supplier just created has its code now, so the block history is read with it in place of
    // 0.
    AtualizaBloqueio();
    return true;
}

// The key is checked before the save for each form of payment; AntesDeGravar would do it for Pix
// alone. The form closes with mrOk just after a successful write, and by then the row is no longer
// in editing, so the close question does not appear.
void TF_Entidade2_Fornecedor::B_GravaClick(TObject *) {
    ExecutaOnExit();
    ChecaChavePix();
    if (GravaFornecedor()) SetModalResult(mrOk);
}

// Sets the result and leaves the question about unsaved data to FormCloseQuery.
void TF_Entidade2_Fornecedor::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

// Left empty so that the base's handler does not run; what happens to the row on closing is
// decided in FormCloseQuery.
void TF_Entidade2_Fornecedor::FormClose(TObject *, TCloseAction &) {}

// Decides on closing what becomes of a row still in editing: yes saves it, no drops it and cancel
// keeps the form open. With nothing in editing the form closes without a question.
void TF_Entidade2_Fornecedor::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    // In a view a row that is somehow in editing is dropped unasked, since it may not be saved.
    if (!Editando() || !editavel_) {
        if (Editando()) qryFornecedor->Cancel();
        return;
    }
    switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                    MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Set to false before the save because a refused or failed save leaves by Abort and skips
        // the assignment below; the form then stays open with the user's input.
        CanClose = false;
        CanClose = GravaFornecedor();
        break;
    case IDNO:
        // Cancel drops the open edit, and CancelUpdates a change that was posted but not applied.
        // The second is needed after a failed write, where the row was posted to the cache and
        // then put back into editing.
        qryFornecedor->Cancel();
        if (qryFornecedor->UpdatesPending()) qryFornecedor->CancelUpdates();
        break;
    // The cancel button of the question, or closing it, returns the user to the form.
    default:
        CanClose = false;
        break;
    }
}

// ---------------------------------------------------------------- supply

void TF_Entidade2_Fornecedor::AbreGrupos() {
    // Closed first because the new code is bound as a parameter and takes effect on opening.
    qryGrupo->Close();
    qryGrupo->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
    qryGrupo->Open();
    // Called here as well as from the scroll hook, so the materials are also brought into line
    // when the supplier has no groups.
    AbreMateriais();
    HabilitaBotoesFornecimento();
}

// Lists the materials of the group the upper grid stands on. It reads the codes from qryGrupo, so
// that query has to be on the wanted row before the call.
void TF_Entidade2_Fornecedor::AbreMateriais() {
    qryMaterial->Close();
    // With no group there is no row to read codes from; -1 is bound for both, so the list is
    // reopened without the rows of the former group. It is the same value the dialogs get for
    // "none".
    const bool vazio = !qryGrupo->Active() || qryGrupo->IsEmpty();
    qryMaterial->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
    qryMaterial->ParamByName(QStringLiteral("CODIGO_FAMILIA"))
        .SetValue(vazio ? QVariant(-1) : qryGrupo->FieldByName(QStringLiteral("CODIGO_FAMILIA")).Value());
    qryMaterial->ParamByName(QStringLiteral("CODIGO_GRUPO"))
        .SetValue(vazio ? QVariant(-1) : qryGrupo->FieldByName(QStringLiteral("CODIGO_GRUPO")).Value());
    qryMaterial->Open();
}

// Reloads the groups and returns to the one given by its three codes. The codes are compared as
// double, which is exact for whole numbers up to 2^53.
void TF_Entidade2_Fornecedor::AtualizaGridFamiliaGrupo(double CFornec, double CFamilia, double CGrupo) {
    AbreGrupos();
    bool achou = false;
    // The break leaves the query on the matching row; running on would lose the position that the
    // loop is there to find.
    for (qryGrupo->First(); !qryGrupo->Eof(); qryGrupo->Next())
        if (qryGrupo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat() == CFornec &&
            qryGrupo->FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsFloat() == CFamilia &&
            qryGrupo->FieldByName(QStringLiteral("CODIGO_GRUPO")).AsFloat() == CGrupo) {
            achou = true;
            break;
        }
    // After a loop without a match the query stands past the end, so it is brought back to a real
    // row.
    if (!achou) qryGrupo->Last();
    AbreMateriais();
    HabilitaBotoesFornecimento();
}

// The counterpart for the materials of the current group, which is not changed. A material of
// another group is not found and the list ends on its last row, as it does for code 0.
void TF_Entidade2_Fornecedor::AtualizaGridMaterial(double CFornec, double CMaterial) {
    AbreMateriais();
    bool achou = false;
    for (qryMaterial->First(); !qryMaterial->Eof(); qryMaterial->Next())
        if (qryMaterial->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat() == CFornec &&
            qryMaterial->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat() == CMaterial) {
            achou = true;
            break;
        }
    if (!achou) qryMaterial->Last();
    HabilitaBotoesFornecimento();
}

// Works out the buttons from the right to edit and the rows present: a material can be added once
// there is a group, and changed or deleted once there is a material too. The buttons that add
// groups are left out, as they work on an empty list.
void TF_Entidade2_Fornecedor::HabilitaBotoesFornecimento() {
    // The events that lead here are hooked before the buttons are made, so a call without them is
    // let pass.
    if (!B_ModificaGrupo) return;
    const bool grupo = qryGrupo->Active() && !qryGrupo->IsEmpty();
    const bool material = grupo && qryMaterial->Active() && !qryMaterial->IsEmpty();
    B_ModificaGrupo->SetEnabled(editavel_ && grupo);
    B_ExcluiGrupo->SetEnabled(editavel_ && grupo);
    B_AdicionaMaterial->SetEnabled(editavel_ && grupo);
    B_ModificaMaterial->SetEnabled(editavel_ && material);
    B_ExcluiMaterial->SetEnabled(editavel_ && material);
}

// Moves the grid to the row that fits the typed text. nomes has to list the fields in the order of
// the combo's entries, since the chosen position is the index.
void TF_Entidade2_Fornecedor::PesquisaGrade(TComboBox *campos, TEdit *texto, data::TQuery *q,
                                            const QStringList &nomes) {
    const QString t = texto->Text();
    const int i = campos->ItemIndex();
    // Besides an empty text this covers a combo with no choice, whose index is -1, and a position
    // beyond the list.
    if (t.isEmpty() || i < 0 || i >= nomes.size() || !q->Active()) return;
    try {
        // A search that fails, for instance on a text that does not suit the field, leaves the
        // grid where it is rather than interrupting the typing.
        q->Locate(nomes.at(i), t, true, true);
    } catch (...) {
    }
}

// A group row refers to the supplier's code, so the supplier is stored before the dialog opens.
void TF_Entidade2_Fornecedor::B_AdicionaGrupoClick(TObject *) {
    if (!GaranteFornecedor()) return;
    F_Entidade2_Fornecedor_Grupo = CreateForm<TF_Entidade2_Fornecedor_Grupo>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Fornecedor_Grupo); });
    // -1 stands for a family and a group still to be chosen, and true asks for a new row;
    // B_ModificaGrupoClick passes the real codes with false.
    F_Entidade2_Fornecedor_Grupo->PreparaDetalhe(CodigoFornecedor().toDouble(), -1, true, -1);
    F_Entidade2_Fornecedor_Grupo->ShowModal();
}

// Needs no GaranteFornecedor: a group in the list already belongs to a stored supplier.
void TF_Entidade2_Fornecedor::B_ModificaGrupoClick(TObject *) {
    if (!editavel_ || qryGrupo->IsEmpty()) return;
    const data::TBookmark marca = qryGrupo->GetBookmark();
    F_Entidade2_Fornecedor_Grupo = CreateForm<TF_Entidade2_Fornecedor_Grupo>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Fornecedor_Grupo); });
    F_Entidade2_Fornecedor_Grupo->PreparaDetalhe(
        qryGrupo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
        qryGrupo->FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsFloat(), false,
        qryGrupo->FieldByName(QStringLiteral("CODIGO_GRUPO")).AsFloat());
    F_Entidade2_Fornecedor_Grupo->ShowModal();
    // The list is reopened whether the dialog saved or not. Its rows may have changed by then, so
    // the bookmark is tested before it is used; if it no longer holds, the list stays where the
    // reopening put it.
    AbreGrupos();
    if (qryGrupo->BookmarkValid(marca)) qryGrupo->GotoBookmark(marca);
}

// Deletes the current group unless the supplier still has materials in it. The codes are copied at
// the start, so the statement does not depend on where the query stands after the questions.
void TF_Entidade2_Fornecedor::B_ExcluiGrupoClick(TObject *) {
    if (!editavel_ || qryGrupo->IsEmpty()) return;
    const QVariant fornecedor = qryGrupo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    const QVariant familia = qryGrupo->FieldByName(QStringLiteral("CODIGO_FAMILIA")).Value();
    const QVariant grupo = qryGrupo->FieldByName(QStringLiteral("CODIGO_GRUPO")).Value();
    data::TDatabase *db = qryGrupo->Database();
    // MATERIAL is joined for the family and the group, which the check takes from the material
    // itself. LIMIT 1 is enough, as one material already forbids the delete.
    if (db->ExecuteScalar(
              QStringLiteral("SELECT 1 FROM VORNA_MAT.MATERIAL_FORNECEDOR MF JOIN VORNA_MAT.MATERIAL M ON "
                             "M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL WHERE MF.CODIGO_FORNECEDOR = $1 AND "
                             "M.CODIGO_FAMILIA = $2 AND M.CODIGO_GRUPO = $3 LIMIT 1"),
              {fornecedor, familia, grupo})
            .isValid()) {
        MessageDlg(QStringLiteral("É necessario excluir os materiais! "), mtError, {mbOK});
        return;
    }
    if (Application->MessageBox(QStringLiteral("Deseja excluir esta linha?"), QStringLiteral("Mensagem"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Declared after the early returns, so a refused or declined delete leaves the list alone.
    // From here on the list is reopened on success and also when the statement fails.
    auto reabre = qScopeGuard([this] { AbreGrupos(); });
    entidade::IniciaTransacao(db);
    // A failed delete is undone to this savepoint, so what was written earlier in the same
    // transaction remains.
    entidade::EmSavepoint(db, QStringLiteral("exclui_grupo"), [&] {
        db->Execute(QStringLiteral("DELETE FROM VORNA_MAT.GRUPO_FORNECEDOR WHERE CODIGO_FORNECEDOR = $1 AND "
                                   "CODIGO_FAMILIA = $2 AND CODIGO_GRUPO = $3"),
                    {fornecedor, familia, grupo});
    });
}

// The dialog receives the supplier's code through its own field and has to get it before it is
// shown.
void TF_Entidade2_Fornecedor::B_AdicionaTodosClick(TObject *) {
    if (!GaranteFornecedor()) return;
    F_Entidade2_Fornecedor_Grupo_Adiciona = CreateForm<TF_Entidade2_Fornecedor_Grupo_Adiciona>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Fornecedor_Grupo_Adiciona); });
    F_Entidade2_Fornecedor_Grupo_Adiciona->CodigoFornecedor = CodigoFornecedor().toDouble();
    F_Entidade2_Fornecedor_Grupo_Adiciona->ShowModal();
}

// Offers to add the group's remaining materials in one go; answering no opens the dialog for a
// single one. It stops earlier when the group has no materials or the supplier already has them
// all.
void TF_Entidade2_Fornecedor::B_AdicionaMaterialClick(TObject *) {
    if (!editavel_ || qryGrupo->IsEmpty()) return;
    const QVariant fornecedor = qryGrupo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    const QVariant familia = qryGrupo->FieldByName(QStringLiteral("CODIGO_FAMILIA")).Value();
    const QVariant grupo = qryGrupo->FieldByName(QStringLiteral("CODIGO_GRUPO")).Value();
    const QString nomes =
        QStringLiteral(" família ") + qryGrupo->FieldByName(QStringLiteral("DESCRICAO_FAMILIA")).AsString() +
        QStringLiteral(" e grupo ") + qryGrupo->FieldByName(QStringLiteral("DESCRICAO_GRUPO")).AsString();
    data::TDatabase *db = qryGrupo->Database();
    // Tested apart from the query below, because an empty result there could not tell "the group
    // has no materials" from "they have been added already".
    if (!db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_MAT.MATERIAL WHERE CODIGO_FAMILIA = $1 AND "
                                          "CODIGO_GRUPO = $2 LIMIT 1"),
                           {familia, grupo})
             .isValid()) {
        MessageDlg(QStringLiteral("Não existe materiais cadastrados pertencentes a") + nomes, mtError,
                   {mbOK});
        return;
    }
    // The materials of the group that this supplier does not have yet, which keeps the inserts
    // from repeating one. The unit falls back to UNIDADE when the material has no
    // CODIGO_UNIDADE_MEDIDA.
    data::TQuery faltam;
    faltam.SQL() << QStringLiteral(
                        "SELECT M.NOME, M.CODIGO_MATERIAL, COALESCE(M.CODIGO_UNIDADE_MEDIDA, M.UNIDADE) "
                        "AS CODIGO_UNIDADE_MEDIDA FROM VORNA_MAT.MATERIAL M")
                 << QStringLiteral(
                        " WHERE M.CODIGO_FAMILIA = :F AND M.CODIGO_GRUPO = :G AND NOT EXISTS (SELECT 1 FROM "
                        "VORNA_MAT.MATERIAL_FORNECEDOR X WHERE X.CODIGO_FORNECEDOR = :C AND "
                        "X.CODIGO_MATERIAL = M.CODIGO_MATERIAL)")
                 << QStringLiteral(" ORDER BY M.CODIGO_MATERIAL");
    faltam.ParamByName(QStringLiteral("F")).SetValue(familia);
    faltam.ParamByName(QStringLiteral("G")).SetValue(grupo);
    faltam.ParamByName(QStringLiteral("C")).SetValue(fornecedor);
    faltam.Open();
    if (faltam.IsEmpty()) {
        MessageDlg(QStringLiteral("Todos os materiais desta família/grupo já foram adicionados"), mtError,
                   {mbOK});
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja incluir todos os materiais pertencentes a") + nomes +
                       QStringLiteral(" ?"),
                   mtInformation, mbYesNo) == mrYes) {
        // one by one, each committed: a failure undoes only its own insert
        for (faltam.First(); !faltam.Eof(); faltam.Next()) {
            // Asked for again in each pass, because the Commit at the end of the former one closed
            // the transaction the savepoint needs.
            entidade::IniciaTransacao(db);
            entidade::EmSavepoint(db, QStringLiteral("inclui_material"), [&] {
                // The supplier's own code for the material starts out as the material's code in
                // text form. A number drawn from the sequence for an insert that fails is lost,
                // which leaves a gap.
                db->Execute(QStringLiteral(
                                "INSERT INTO VORNA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
                                "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
                                "CODIGO_MATERIAL_FORNECEDOR) VALUES ($1, $2, $3, $4, $5)"),
                            {qint64(ProximoSequencial(QStringLiteral("VORNA_MAT.SQ_MATERIAL_FORNECEDOR"))),
                             fornecedor, faltam.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value(),
                             faltam.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).Value(),
                             faltam.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString()});
            });
            // Makes this material permanent before the next is tried: if the third insert fails,
            // the first two stay and the loop ends there with the error.
            db->Commit();
            // Refreshes the grid after each insert and keeps it on the material it stood on. With
            // an empty list 0 is passed, no row matches and the grid goes to the last one.
            AtualizaGridMaterial(fornecedor.toDouble(),
                                 qryMaterial->IsEmpty()
                                     ? 0
                                     : qryMaterial->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat());
        }
        return;
    }
    F_Entidade2_Fornecedor_Material = CreateForm<TF_Entidade2_Fornecedor_Material>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Fornecedor_Material); });
    // Here true asks for a new row and -1 stands for a material not chosen yet, while family and
    // group are fixed by the current row of the upper grid.
    F_Entidade2_Fornecedor_Material->PreparaDetalhe(fornecedor.toDouble(), familia.toDouble(), true, -1,
                                                    grupo.toDouble());
    modifica = false;
    F_Entidade2_Fornecedor_Material->ShowModal();
}

// Both lists need a row: the group gives the supplier, family and group codes, and the lower list
// the material.
void TF_Entidade2_Fornecedor::B_ModificaMaterialClick(TObject *) {
    if (!editavel_ || qryGrupo->IsEmpty() || qryMaterial->IsEmpty()) return;
    const data::TBookmark marca = qryMaterial->GetBookmark();
    F_Entidade2_Fornecedor_Material = CreateForm<TF_Entidade2_Fornecedor_Material>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Fornecedor_Material); });
    F_Entidade2_Fornecedor_Material->PreparaDetalhe(
        qryGrupo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
        qryGrupo->FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsFloat(), false,
        qryMaterial->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsFloat(),
        qryGrupo->FieldByName(QStringLiteral("CODIGO_GRUPO")).AsFloat());
    modifica = true;
    F_Entidade2_Fornecedor_Material->ShowModal();
    // As with the groups, the reopening can remove the row that was marked, so the bookmark is
    // tested before use.
    AbreMateriais();
    if (qryMaterial->BookmarkValid(marca)) qryMaterial->GotoBookmark(marca);
}

// Deletes the marked materials with one statement, so they go together or not at all. The question
// comes before the look at the selection, and with nothing marked the user is told so and the grid
// takes the focus.
void TF_Entidade2_Fornecedor::B_ExcluiMaterialClick(TObject *) {
    if (!editavel_ || qryGrupo->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o(s) registro(s)?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    TBookmarkList *selecao = grdMaterial->SelectedRows();
    if (selecao->Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) materiais(es) !"), mtInformation,
                   {mbOK});
        try {
            if (grdMaterial->CanFocus()) grdMaterial->SetFocus();
        } catch (...) {
        }
        return;
    }
    // the chosen codes go to the statement as one bound array
    QStringList codigos;
    // Collecting the codes moves the current row from bookmark to bookmark; with the controls
    // disabled the grid does not follow the jumps.
    qryMaterial->DisableControls();
    for (int i = 0; i < selecao->Count(); ++i) {
        qryMaterial->GotoBookmark(selecao->Items(i));
        // The code is written as a whole number without separators, which is what the array
        // literal below needs.
        codigos << QString::number(qryMaterial->FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsLargeInt());
    }
    // Leaves the query on a definite row before the controls are connected again.
    qryMaterial->First();
    qryMaterial->EnableControls();
    data::TDatabase *db = qryMaterial->Database();
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("exclui_materiais"), [&] {
        // The codes 12 and 15 travel as the single parameter "{12,15}", cast to numeric[], so the
        // statement has the same text for one code or for many. The supplier's code limits the
        // delete to his own links; the materials themselves stay.
        db->Execute(
            QStringLiteral("DELETE FROM VORNA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = $1 AND "
                           "CODIGO_MATERIAL = ANY ($2::numeric[])"),
            {qryGrupo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value(),
             QLatin1Char('{') + codigos.join(QLatin1Char(',')) + QLatin1Char('}')});
    });
    // The selection holds bookmarks, some of them to rows that are gone, so it is emptied before
    // the list is loaded again.
    selecao->Clear();
    AbreMateriais();
}

namespace {
// "&Detalhe" on the supplier kind opens this screen.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoFornecedor, [] {
    // Registered while the program's static objects are initialised, so the screen is reachable
    // without a call from elsewhere. The constant exists for that effect alone and must not be
    // removed as unused.
    auto *f = CreateForm<TF_Entidade2_Fornecedor>(Application);
    // The screen is created anew for each opening, which is why its constructor can take the
    // entity open at that moment.
    entidade::MostraELibera(f);
});
} // namespace
