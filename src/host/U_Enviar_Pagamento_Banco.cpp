/*
 * Lists electronic payment batches and hands the selected one to a callback that exports it. The
 * constructor gives the queries their SQL and binds the grid to Q_Pagamento; showing the form
 * opens that list, and from then on its current row decides what B_EnviarClick sends and whose
 * account AbreParametro reads. EnviadosNaTela carries the keys of the batches sent over to the
 * next AbrePagamentos, which keeps them listed. The static functions return SQL with named
 * parameters, which have to be filled before a query is opened.
 */
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/BotoesHost.h"

#include "platform/ui/Grids.h"
#include "platform/ui/Dialogs.h"

// The constructor does not set this pointer, so the creator of the form assigns it; the destructor
// clears it.
TF_Enviar_Pagamento_Banco *F_Enviar_Pagamento_Banco = nullptr;

TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(ui::TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Enviar_Pagamento_Banco"));
    SetCaption(QStringLiteral("Enviar Pagamento Eletrônico para o Banco"));
    Q_Pagamento.Name = QStringLiteral("Q_Pagamento");
    Q_Pagamento.SetSQLText(SQLPagamento());
    Q_Parametro.Name = QStringLiteral("Q_Parametro");
    Q_Parametro.SetSQLText(SQLParametro());
    Q_Arquivo.Name = QStringLiteral("Q_Arquivo");
    // Kept apart from the query so that the plain text is still there after a generator has set
    // the query to this text plus its own conditions.
    SQLArquivo = SQLArquivoBase();
    Q_Arquivo.SetSQLText(SQLArquivo);
    Q_Remessa.Name = QStringLiteral("Q_Remessa");
    Q_Remessa.SetSQLText(SQLRemessa());
    Q_Lote.Name = QStringLiteral("Q_Lote");
    Q_Lote.SetSQLText(SQLLote());

    SetWidth(1120);
    SetHeight(420);
    DS_Pagamento.Name = QStringLiteral("DS_Pagamento");
    DS_Pagamento.SetDataSet(&Q_Pagamento);
    SairHost(this);
    B_Enviar = NovoBotaoHost(this, ToolBar1, QStringLiteral("B_Enviar"), QStringLiteral("&Enviar"),
                             QStringLiteral("Gera o arquivo de remessa do pagamento selecionado"));
    B_Enviar->OnClick = [this](ui::TObject *s) { B_EnviarClick(s); };
    Grid_Pagamento = ui::Make<ui::TDBGrid>(this, QStringLiteral("Grid_Pagamento"), this);
    Grid_Pagamento->SetAlign(ui::alClient);
    Grid_Pagamento->SetReadOnly(true);
    // Adds row selection to the options the grid already has; assigning dgRowSelect alone would
    // drop the others.
    Grid_Pagamento->SetOptions(Grid_Pagamento->Options() | ui::dgRowSelect);
    Grid_Pagamento->SetDataSource(&DS_Pagamento);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    for (const Coluna &c : std::initializer_list<Coluna>{
             {"SEQUENCIAL_PAGAMENTO", "Pagamento", 75}, {"DATA_PAGAMENTO", "Data", 80},
             {"RAZAO_SOCIAL_EMPRESA", "Empresa", 220}, {"CODIGO_BANCO", "Banco", 50},
             {"NOME_BANCO", "Nome do Banco", 160}, {"CODIGO_AGENCIA", "Agência", 60},
             {"NUMERO_CONTA", "Conta", 90}, {"QTDE_ITENS", "Itens", 45}, {"VALOR_TOTAL", "Valor Total", 110},
             {"DESCRICAO_SITUACAO", "Situação", 75}, {"NOME_ARQUIVO", "Arquivo", 110}}) {
        ui::TColumn *col = Grid_Pagamento->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        // The captions hold accented letters and need the UTF-8 conversion; the field names are
        // plain ASCII.
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }
    // Applied at each opening, because AbrePagamentos closes and reopens the query. A column that
    // the view does not return is skipped by the null check.
    Q_Pagamento.AfterOpen = [this](data::TDataSet *) {
        if (data::TField *f = Q_Pagamento.FindField(QStringLiteral("VALOR_TOTAL")))
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
        if (data::TField *f = Q_Pagamento.FindField(QStringLiteral("DATA_PAGAMENTO")))
            f->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    };
}

void TF_Enviar_Pagamento_Banco::FormShow(ui::TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    // A list opened before the form is shown, perhaps for another situation, is left as it is;
    // otherwise the default list of situation 'A' is loaded.
    if (!Q_Pagamento.Active()) AbrePagamentos();
}

// Refuses an empty list and a batch already sent, then records the batch and only then calls
// AoEnviar. With that order, a callback that reopens the list through AbrePagamentos still finds
// the batch there, even though its situation is no longer 'A'.
void TF_Enviar_Pagamento_Banco::B_EnviarClick(ui::TObject *Sender) {
    if (!Q_Pagamento.Active() || Q_Pagamento.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há pagamento aprovado para enviar!"), ui::mtInformation,
                       {ui::mbOK});
        return;
    }
    data::TField &situacao = Q_Pagamento.FieldByName(QStringLiteral("SITUACAO"));
    // Batches sent from this screen stay in the list, so the user can select one again; this test
    // keeps it from being exported a second time. The situation is trimmed because a padded value
    // would not equal "E".
    if (situacao.AsString().trimmed() == QLatin1String("E")) {
        ui::MessageDlg(QStringLiteral("Pagamento já enviado no arquivo ") +
                           Q_Pagamento.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed() +
                           QStringLiteral("!"),
                       ui::mtInformation, {ui::mbOK});
        return;
    }
    const qint64 pagamento = Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsLargeInt();
    // The key goes in once, even when the button is pressed again for a batch that is still in
    // situation 'A'.
    if (!EnviadosNaTela.contains(pagamento)) EnviadosNaTela << pagamento;
    if (AoEnviar) AoEnviar(this);
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() {
    // Another instance may have been assigned meanwhile; destroying this one must not clear the
    // pointer to it.
    if (F_Enviar_Pagamento_Banco == this) F_Enviar_Pagamento_Banco = nullptr;
}

// Both parameters are set on every call, so no key of an earlier listing lingers. With batches 12
// and 15 sent from this screen, a call for 'A' passes "12,15" and lists every 'A' batch plus those
// two. When nothing was sent yet, the second condition matches no row and the situation alone
// decides.
void TF_Enviar_Pagamento_Banco::AbrePagamentos(const QString &situacao) {
    Q_Pagamento.Close();
    Q_Pagamento.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    // the batches sent from here stay beside those ready to send
    QStringList enviados;
    // In a list of any other situation the extra keys would mix in batches that do not belong
    // there.
    if (situacao == QLatin1String("A"))
        for (qint64 p : EnviadosNaTela) enviados << QString::number(p);
    Q_Pagamento.ParamByName(QStringLiteral("ENVIADOS")).SetAsString(enviados.join(QLatin1Char(',')));
    Q_Pagamento.Open();
}

// Makes the batch the current row, the one that B_EnviarClick and AbreParametro work on, and
// returns false when the open list does not hold it. Whole numbers up to 2^53 pass through the
// double exactly.
bool TF_Enviar_Pagamento_Banco::LocalizaPagamento(double sequencialPagamento) {
    return Q_Pagamento.Locate(QStringLiteral("SEQUENCIAL_PAGAMENTO"), sequencialPagamento);
}

// Needs Q_Pagamento open on a row. Nothing here ties Q_Parametro to the movement of that row, so
// this has to be called again after another batch is selected; until then the settings are those
// of the earlier account.
void TF_Enviar_Pagamento_Banco::AbreParametro() {
    Q_Parametro.Close();
    Q_Parametro.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
    Q_Parametro.Open();
}

// One text parameter carries any number of keys: "12,15" is split into an array and cast to
// NUMERIC[], so that it compares with the numeric key. The parentheses around the OR keep TIPO =
// 'E' in force for the batches added by key as well.
QString TF_Enviar_Pagamento_Banco::SQLPagamento() {
    return QStringLiteral("SELECT V.*\n"
                          "  FROM VORNA_FIN.V_PAGAMENTO_ELETRONICO V\n"
                          " WHERE V.TIPO = 'E'\n"
                          "   AND (V.SITUACAO = :SITUACAO\n"
                          "        OR V.SEQUENCIAL_PAGAMENTO = ANY (CAST(STRING_TO_ARRAY(:ENVIADOS, ',') AS "
                          "NUMERIC[])))\n"
                          " ORDER BY V.DATA_PAGAMENTO, V.SEQUENCIAL_PAGAMENTO");
}

// The HSBC columns move all but the last character of the account digit into the number: account
// 12345 with digit 67 gives 123456 and 7, while digit 6 leaves 12345 and 6. The postal code loses
// its punctuation and is split, so 12345-678 becomes 12345 and 678. The company is a LEFT JOIN, so
// an account without one still returns its row, with inscription type '02', because a missing
// person type counts as 'J'.
QString TF_Enviar_Pagamento_Banco::SQLParametro() {
    return QStringLiteral(
        "SELECT P.SEQUENCIAL_CONTA_CORRENTE, P.DIRETORIO_ARQUIVO_REMESSA, P.DIRETORIO_ARQUIVO_RETORNO,\n"
        "       P.SEQUENCIAL_PAGA_ELETRONICO, P.CODIGO_CONVENIO_PAGFOR,\n"
        "       P.CODIGO_CONVENIO_PAGFOR AS CODIGO_CONVENIO_PAGAMENTO, P.IDENTIFICACAO_EMPRESA, "
        "P.CONTA_COMPLEMENTAR,\n"
        "       P.CODIGO_HISTORICO_BANCARIO, P.CODIGO_ESPECIE_MOVIMENTO, P.CODIGO_TIPO_BAIXA,\n"
        "       C.NUMERO_CONTA, C.DIGITO_CONTA, C.NOME AS NOME_CONTA_CORRENTE,\n"
        "       C.NUMERO_CONTA || COALESCE(LEFT(TRIM(C.DIGITO_CONTA), GREATEST(LENGTH(TRIM(C.DIGITO_CONTA)) "
        "- 1, 0)), '')\n"
        "         AS NUMERO_CONTA_HSBC,\n"
        "       RIGHT(TRIM(C.DIGITO_CONTA), 1) AS DIGITO_CONTA_HSBC,\n"
        "       A.CODIGO_AGENCIA, A.DIGITO_AGENCIA, A.NOME AS NOME_AGENCIA,\n"
        "       B.CODIGO_BANCO, B.NOME AS BANCO, B.LEIAUTE_PAGFOR, B.CODIGO_ISPB,\n"
        "       B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR, B.DENSIDADE_GRAVACAO_PAGFOR,\n"
        "       E.CODIGO_EMPRESA, E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CNPJ AS CNPJ_EMPRESA,\n"
        "       CASE WHEN COALESCE(E.TIPO_PESSOA, 'J') = 'F' THEN '01' ELSE '02' END AS "
        "TIPO_INSCRICAO_EMPRESA,\n"
        "       TRIM(COALESCE(E.ENDERECO, '') || CASE WHEN E.NUMERO IS NOT NULL THEN ', ' || E.NUMERO ELSE "
        "'' END)\n"
        "         AS ENDERECO,\n"
        "       E.BAIRRO, E.CIDADE,\n"
        "       LEFT(REGEXP_REPLACE(COALESCE(E.CEP, ''), '[^0-9]', '', 'g'), 5) AS CEP,\n"
        "       SUBSTR(REGEXP_REPLACE(COALESCE(E.CEP, ''), '[^0-9]', '', 'g'), 6, 3) AS COMPLEMENTO_CEP,\n"
        "       E.UF,\n"
        "       LEFT(B.CODIGO_BANCO::TEXT, 3) || LEFT(A.CODIGO_AGENCIA, 5) ||\n"
        "         LPAD(COALESCE(P.IDENTIFICACAO_EMPRESA, ''), 12, '0') AS CODIGO_CONVENIO_SANTANDER\n"
        "  FROM VORNA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P\n"
        "  JOIN VORNA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE\n"
        "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        "  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
        " WHERE P.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE");
}

// The items of the batch with the columns that depend on the payment date
// (days late, late charge) and the batch totals; a generator appends its
// "WHERE V...." conditions after the last line. The totals come from a
// subquery of their own so that those conditions reach the item view and a
// lote reads only its own items.
QString TF_Enviar_Pagamento_Banco::SQLArquivoBase() {
    // A weekend due date moves to the next Monday only when payment falls on a Monday: due
    // Saturday (6), 8 - 6 adds 2 days and paying that Monday is 0 days late, but paying on Tuesday
    // counts 3. At a daily charge of 2.50 those 3 days give 7.50. Transfers (TIPO 'T') and items
    // without a due date are never late. UNION ALL matters in the totals, since UNION would merge
    // items of equal value. An item's own value comes before that of its modality, and that before
    // the title's.
    return QStringLiteral(
        "SELECT V.*, A.DIAS_ATRASO,\n"
        "       CASE WHEN A.DIAS_ATRASO > 0 AND V.MORA_DIARIA > 0 THEN A.DIAS_ATRASO * V.MORA_DIARIA ELSE 0 "
        "END\n"
        "         AS VALOR_MORA\n"
        "  FROM (SELECT X.*, TOT.VALOR_TOTAL, TOT.QTD_PAGAMENTOS,\n"
        "               CAST(:DATA_PAGAMENTO AS DATE) AS DATA_PAGAMENTO_SEM_FORMATO\n"
        "          FROM VORNA_FIN.V_ITEM_PAGAMENTO_REMESSA X\n"
        "         CROSS JOIN (SELECT COALESCE(SUM(S.VALOR), 0) AS VALOR_TOTAL, COUNT(*) AS QTD_PAGAMENTOS\n"
        "                       FROM (SELECT COALESCE(I.VALOR, M.VALOR, T.VALOR) AS VALOR\n"
        "                               FROM VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
        "                               JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
        "I.SEQUENCIAL_TITULO_PAGAR\n"
        "                               LEFT JOIN VORNA_FIN.TITULO_PAGAR_MODALIDADE M\n"
        "                                 ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE\n"
        "                              WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "                             UNION ALL\n"
        "                             SELECT TR.VALOR FROM VORNA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA TR\n"
        "                              WHERE TR.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO) S) TOT\n"
        "         WHERE X.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
        "         ORDER BY X.TIPO, X.SEQUENCIAL_ITEM_PAGAMENTO) V\n"
        " CROSS JOIN LATERAL (\n"
        "       SELECT CASE WHEN V.TIPO = 'T' OR V.DATA_VENCIMENTO_ORIGINAL IS NULL THEN 0\n"
        "              ELSE GREATEST(0, V.DATA_PAGAMENTO_SEM_FORMATO -\n"
        "                   CASE WHEN EXTRACT(ISODOW FROM V.DATA_PAGAMENTO_SEM_FORMATO) = 1\n"
        "                         AND EXTRACT(ISODOW FROM V.DATA_VENCIMENTO_ORIGINAL) IN (6, 7)\n"
        "                        THEN V.DATA_VENCIMENTO_ORIGINAL\n"
        "                             + CAST(8 - EXTRACT(ISODOW FROM V.DATA_VENCIMENTO_ORIGINAL) AS "
        "INTEGER)\n"
        "                        ELSE V.DATA_VENCIMENTO_ORIGINAL END) END AS DIAS_ATRASO) A");
}

// File names ending in 03 and 07 give 8. The pattern drops null names and endings that are not two
// digits, so the cast meets digits only. With no row left MAX is null, adding 1 keeps it null, and
// COALESCE turns it into 0.
QString TF_Enviar_Pagamento_Banco::SQLRemessa() {
    return QStringLiteral(
        "SELECT COALESCE(MAX(CAST(RIGHT(TRIM(P.NOME_ARQUIVO), 2) AS INTEGER)) + 1, 0) AS REMESSA\n"
        "  FROM VORNA_FIN.PAGAMENTO_ELETRONICO P\n"
        " WHERE P.DATA_PAGAMENTO = CAST(:data AS DATE)\n"
        "   AND RIGHT(TRIM(P.NOME_ARQUIVO), 2) ~ '^[0-9]{2}$'");
}

// The inner DISTINCT runs before the numbering, so lotes are counted and not items: pairs (X,1),
// (X,1) and (Y,2) give two rows, numbered 1 and 2, both with QTDE_LOTES 2. Items without a purpose
// belong to no lote here. The casts bring the bigint results of the window functions down to
// INTEGER.
QString TF_Enviar_Pagamento_Banco::SQLLote() {
    return QStringLiteral("SELECT CAST(ROW_NUMBER() OVER (ORDER BY L.MODALIDADE_PAGAMENTO, L.FINALIDADE_DOC) "
                          "AS INTEGER) AS NUMERO_LOTE,\n"
                          "       CAST(COUNT(*) OVER () AS INTEGER) AS QTDE_LOTES,\n"
                          "       L.FINALIDADE_DOC, L.MODALIDADE_PAGAMENTO\n"
                          "  FROM (SELECT DISTINCT X.FINALIDADE_DOC, X.MODALIDADE_PAGAMENTO\n"
                          "          FROM VORNA_FIN.V_ITEM_PAGAMENTO_REMESSA X\n"
                          "         WHERE X.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO\n"
                          "           AND X.FINALIDADE_DOC IS NOT NULL) L\n"
                          " ORDER BY 1");
}
