/*
 * Shows the rows that a bank's return file yields and starts the reader for the bank typed in.
 * b_executarClick turns the bank code into the name of a library export, looks it up among the
 * loaded libraries and passes it this form, whose Q_Retorno the reader fills. Opening or scrolling
 * Q_Retorno then refreshes Q_Ocorrencias, so the lower grid explains the occurrence codes of the
 * current row. The buttons that would act on the rows only show a notice.
 */
#include "host/U_Processar_Retorno.h"
#include "host/BotoesHost.h"

#include <dlfcn.h>

// The constructor leaves this null, so the creator of the form assigns it; the destructor clears
// it.
TF_Processar_Retorno *F_Processar_Retorno = nullptr;

// The casts matter more than the values: they fix the type and size of each field, such as
// numeric(15,2) for amounts. A column used by the grid or by the occurrence lookup has to exist
// here. The statement needs a relation named dual in the database.
QString TF_Processar_Retorno::SqlRetorno() {
    // The columns of the grid; the row itself is a placeholder the readers delete.
    return QStringLiteral(
        "select cast(null as numeric(10)) as ID,\n"
        "       cast(null as varchar(26)) as SITUACAO,\n"
        "       cast(null as varchar(26)) as CGC,\n"
        "       cast(null as varchar(26)) as FORNECEDOR,\n"
        "       cast(null as numeric(5)) as BANCO,\n"
        "       cast(null as varchar(26)) as AGENCIA,\n"
        "       cast(null as varchar(26)) as DIGITO_AGENCIA,\n"
        "       cast(null as numeric(15)) as CONTA_CORRENTE,\n"
        "       cast(null as varchar(26)) as DIGITO_CONTA_CORRENTE,\n"
        "       cast(null as varchar(51)) as CAMPO_TOTAL,\n"
        "       cast(null as varchar(26)) as NUMERO_PAGAMENTO,\n"
        "       cast(null as varchar(1)) as TIPO,\n"
        "       cast(null as numeric(15,2)) as VALOR_DOCUMENTO,\n"
        "       cast(null as numeric(15,2)) as VALOR_PAGAMENTO,\n"
        "       cast(null as numeric(5)) as TIPO_DOCUMENTO,\n"
        "       cast(null as numeric(5)) as FORMA_PAGAMENTO,\n"
        "       cast(null as date) as DATA_VENCIMENTO,\n"
        "       cast(null as date) as DATA_PAGAMENTO,\n"
        "       cast(null as varchar(26)) as IR1,\n"
        "       cast(null as varchar(26)) as IR2,\n"
        "       cast(null as varchar(26)) as IR3,\n"
        "       cast(null as varchar(26)) as IR4,\n"
        "       cast(null as varchar(26)) as IR5,\n"
        "       cast(null as varchar(26)) as NUMERO_TITULO,\n"
        "       cast(null as numeric(5)) as CODIGO_BANCO,\n"
        "       cast(null as numeric(12)) as ID_TITULO_PAGAR_MODALIDADE,\n"
        "       cast(null as numeric(1)) as PROCESSAR,\n"
        "       cast(null as numeric(1)) as AGENDAMENTO\n"
        "  from dual");
}

TF_Processar_Retorno::TF_Processar_Retorno(ui::TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName("F_Processar_Retorno");
    SetCaption(QStringLiteral("Processar Arquivo Retorno"));
    SetBounds(0, 0, 1280, 640);
    Position = ui::poScreenCenter;

    SairHost(this);
    b_processa = NovoBotaoHost(this, ToolBar1, "b_processa", QStringLiteral("&Processa Retorno"));
    b_processa->SetEnabled(false);
    b_Cancelar = NovoBotaoHost(this, ToolBar1, "b_Cancelar", QStringLiteral("&Cancelar Títulos"));
    b_Visualiza = NovoBotaoHost(this, ToolBar1, "b_Visualiza", QStringLiteral("&Visualiza"));
    b_Imprime = NovoBotaoHost(this, ToolBar1, "b_Imprime", QStringLiteral("&Imprime"));

    auto *painel = new ui::TPanel(this);
    painel->SetName("Panel1");
    painel->SetParent(this);
    painel->SetAlign(ui::alTop);
    painel->SetHeight(64);

    Label1 = new ui::TLabel(this);
    Label1->SetName("Label1");
    Label1->SetParent(painel);
    Label1->SetCaption(QStringLiteral("Banco"));
    Label1->SetBounds(8, 6, 40, 16);
    edtBanco = new ui::TEdit(this);
    edtBanco->SetName("edtBanco");
    edtBanco->SetParent(painel);
    edtBanco->SetBounds(8, 24, 60, 22);

    Label2 = new ui::TLabel(this);
    Label2->SetName("Label2");
    Label2->SetParent(painel);
    Label2->SetCaption(QStringLiteral("Arquivo"));
    Label2->SetBounds(80, 6, 60, 16);
    Edit2 = new ui::TEdit(this);
    Edit2->SetName("Edit2");
    Edit2->SetParent(painel);
    Edit2->SetBounds(80, 24, 520, 22);
    b_arquivo = new ui::TBitBtn(this);
    b_arquivo->SetName("b_arquivo");
    b_arquivo->SetParent(painel);
    b_arquivo->SetCaption(QStringLiteral("..."));
    b_arquivo->SetBounds(604, 24, 24, 22);
    b_executar = new ui::TBitBtn(this);
    b_executar->SetName("b_executar");
    b_executar->SetParent(painel);
    b_executar->SetCaption(QStringLiteral("&Executar"));
    b_executar->SetBounds(636, 22, 80, 26);

    Label8 = new ui::TLabel(this);
    Label8->SetName("Label8");
    Label8->SetParent(painel);
    Label8->SetCaption(QStringLiteral("Confirmação de Agendamento"));
    Label8->SetBounds(724, 28, 520, 16);

    // Each data object belongs to a unique_ptr, and the raw pointer beside it, such as Q_Retorno,
    // refers to the same object without owning it.
    qRetorno_ = std::make_unique<data::TQuery>();
    Q_Retorno = qRetorno_.get();
    Q_Retorno->Name = "Q_Retorno";
    // The result comes from constants and no table stands behind it, so inserted and deleted rows
    // have to stay in memory as cached updates.
    Q_Retorno->CachedUpdates = true;
    Q_Retorno->SetSQLText(SqlRetorno());
    // Connected before the first opening, so that the first result already gets its formats and
    // descriptions.
    Q_Retorno->AfterOpen = [this](data::TDataSet *ds) { Q_RetornoAfterOpen(ds); };
    Q_Retorno->AfterInsert = [this](data::TDataSet *ds) { Q_RetornoAfterInsert(ds); };
    Q_Retorno->AfterScroll = [this](data::TDataSet *ds) { Q_RetornoAfterScroll(ds); };
    dsRetorno_ = std::make_unique<data::TDataSource>();
    DS_Retorno = dsRetorno_.get();
    DS_Retorno->Name = "DS_Retorno";
    DS_Retorno->SetDataSet(Q_Retorno);

    DBGrid1 = new ui::TDBGrid(this);
    DBGrid1->SetName("DBGrid1");
    DBGrid1->SetParent(this);
    // Takes the space left between the panel at the top and the occurrence grid at the bottom,
    // which keep their own heights.
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_Retorno);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    for (const Coluna &c : std::initializer_list<Coluna>{
             {"ID", "Item", 40}, {"SITUACAO", "Situação", 80}, {"TIPO", "Tipo", 36},
             {"NUMERO_PAGAMENTO", "Nº Pagamento", 110}, {"NUMERO_TITULO", "Título", 70},
             {"FORNECEDOR", "Favorecido", 230}, {"CAMPO_TOTAL", "Banco/Agência/Conta", 170},
             {"VALOR_DOCUMENTO", "Valor Documento", 115}, {"VALOR_PAGAMENTO", "Valor Pago", 100},
             {"DATA_VENCIMENTO", "Vencimento", 80}, {"DATA_PAGAMENTO", "Pagamento", 80},
             {"IR1", "Ocor. 1", 50}, {"IR2", "Ocor. 2", 50}, {"IR3", "Ocor. 3", 50}, {"IR4", "Ocor. 4", 50},
             {"IR5", "Ocor. 5", 50}, {"FORMA_PAGAMENTO", "Forma", 46}, {"CGC", "CNPJ/CPF", 140}}) {
        ui::TColumn *col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
    }

    qOcorrencias_ = std::make_unique<data::TQuery>();
    Q_Ocorrencias = qOcorrencias_.get();
    Q_Ocorrencias->Name = "Q_Ocorrencias";
    QStringList partes;
    // One SELECT for each of the five code columns. A single arg(i) replaces every %1 in the text,
    // so the third part reads :IR3 and :CODIGO_BANCO3. UNION ALL keeps a code that the row carries
    // twice listed twice, where UNION would merge the two.
    for (int i = 1; i <= 5; ++i)
        partes << QStringLiteral("select digito_bancario, descricao from VORNA_FIN.OCORRENCIA_RETORNO\n"
                                 " where digito_bancario = :IR%1 and codigo_banco = :CODIGO_BANCO%1")
                      .arg(i);
    Q_Ocorrencias->SetSQLText(partes.join("\nunion all\n"));
    dsOcorrencias_ = std::make_unique<data::TDataSource>();
    DS_Ocorrencias = dsOcorrencias_.get();
    DS_Ocorrencias->Name = "DS_Ocorrencias";
    DS_Ocorrencias->SetDataSet(Q_Ocorrencias);

    DBGrid2 = new ui::TDBGrid(this);
    DBGrid2->SetName("DBGrid2");
    DBGrid2->SetParent(this);
    DBGrid2->SetAlign(ui::alBottom);
    DBGrid2->SetHeight(120);
    DBGrid2->SetReadOnly(true);
    DBGrid2->SetDataSource(DS_Ocorrencias);
    ui::TColumn *codigo = DBGrid2->Columns()->Add();
    codigo->SetFieldName("digito_bancario");
    codigo->Title()->SetCaption(QStringLiteral("Ocorrência"));
    codigo->SetWidth(80);
    ui::TColumn *descricao = DBGrid2->Columns()->Add();
    descricao->SetFieldName("descricao");
    descricao->Title()->SetCaption(QStringLiteral("Descrição"));
    descricao->SetWidth(600);

    qLocalizaPagamento_ = std::make_unique<data::TQuery>();
    Q_LocalizaPagamento = qLocalizaPagamento_.get();
    Q_LocalizaPagamento->Name = "Q_LocalizaPagamento";
    Q_LocalizaPagamento->SetSQLText(
        QStringLiteral("select sequencial_item_pagamento from VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO\n"
                       " where id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade"));

    OpenDialog1 = new ui::TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
    OpenDialog1->Filter = QStringLiteral("ret|*.ret|txt|*.txt|dat|*.dat");
    OpenDialog1->FileMustExist = true;

    b_arquivo->OnClick = [this](ui::TObject *s) { b_arquivoClick(s); };
    b_executar->OnClick = [this](ui::TObject *s) { b_executarClick(s); };

    // The bank is a code: letters are refused as they are typed.
    edtBanco->OnKeyPress = [](ui::TObject *, char &Key) {
        // Control characters lie below the space and have to pass, or keys such as Enter would
        // stop working in this field.
        if ((Key >= '0' && Key <= '9') || Key == '\b' || Key < ' ') return;
        // A key set to 0 is discarded. Text can also arrive by pasting, so b_executarClick
        // converts and checks the content again.
        Key = 0;
        ui::Beep();
    };
    // What the graded rows lead to (settling, cancelling, showing, printing
    // them) is the ERP's own work: the stand-in says so instead of doing nothing.
    for (ui::TBitBtn *b : {b_processa, b_Cancelar, b_Visualiza, b_Imprime})
        b->OnClick = [b](ui::TObject *) { AcaoDoErp(b->Caption()); };
}

// Captions carry the & of their shortcut, which is taken out for the message: "&Imprime" is shown
// as "Imprime". The removal works on a copy, since QString::remove changes the string it is called
// on.
void TF_Processar_Retorno::AcaoDoErp(const QString &acao) {
    ui::MessageDlg(QStringLiteral("\"%1\" é uma ação do ERP: este host de demonstração não a executa.")
                       .arg(QString(acao).remove(QLatin1Char('&'))),
                   ui::mtInformation, {ui::mbOK});
}

// The data sources are members and are destroyed right after this body, whereas the grids live on
// until the base class frees its components. A grid still bound in between would refer to a
// destroyed source.
TF_Processar_Retorno::~TF_Processar_Retorno() {
    // the grids go with the form's components; unbind them from the data first
    if (DBGrid1)
        DBGrid1->SetDataSource(nullptr);
    if (DBGrid2)
        DBGrid2->SetDataSource(nullptr);
    if (F_Processar_Retorno == this)
        F_Processar_Retorno = nullptr;
}

void TF_Processar_Retorno::b_arquivoClick(ui::TObject *) {
    // The dialog starts from the path already typed, and cancelling it leaves that path untouched.
    OpenDialog1->FileName = Edit2->Text();
    if (OpenDialog1->Execute())
        Edit2->SetText(OpenDialog1->FileName);
}

// These names are both the accepted register values and the endings of the export names. A new
// reader has to be added here, or a register entry naming it is ignored and the bank code decides.
const QStringList &TF_Processar_Retorno::Leitores() {
    static const QStringList leitores = {"bradesco", "brasil",    "cnab240",  "bradescocnab240", "real",
                                         "hsbc",     "itau",      "santander", "unibanco",       "safra"};
    return leitores;
}

// A valid register entry wins over the bank code, so a bank can be moved to another reader by data
// alone. The result is always one of the names in Leitores, whatever text the register holds.
QString TF_Processar_Retorno::LeitorDoBanco(int codigoBanco, const QString &registrado) {
    // the register names a reader of the library, by itself or by its export;
    // anything else is not a name to call
    QString nome = registrado.trimmed().toLower();
    // The comparison is on trimmed lower-case text, so " EX_PROCESSAR_RETORNO_ITAU " is cut down
    // to "itau" just as a plain "Itau" is.
    if (nome.startsWith(QLatin1String("ex_processar_retorno_")))
        nome = nome.mid(int(qstrlen("ex_processar_retorno_")));
    if (Leitores().contains(nome))
        return nome;
    // Reached when the register is blank or names no listed reader. Bank 341 then gets "itau", and
    // a code without a case of its own, such as 104, gets the general "cnab240".
    switch (codigoBanco) {
    case 1: return QStringLiteral("brasil");
    case 33: return QStringLiteral("santander");
    case 237: return QStringLiteral("bradescocnab240");   // Pagfor only when the register says so
    case 341: return QStringLiteral("itau");
    case 356: return QStringLiteral("real");
    case 399: return QStringLiteral("hsbc");
    case 409: return QStringLiteral("unibanco");
    case 422: return QStringLiteral("safra");
    default: return QStringLiteral("cnab240");
    }
}

// Returns a name in every case: for a bank that is not in the table the register text stays empty
// and the code alone decides, so 341 gives "ex_processar_retorno_itau". Whether such an export
// exists is found out only by the lookup in b_executarClick.
QString TF_Processar_Retorno::ExportacaoDoBanco(int codigoBanco) {
    QString registrado;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("select retorno_pagamento_eletronico from VORNA_FIN.BANCO where codigo_banco = :codigo_banco"));
    q.ParamByName("codigo_banco").SetValue(qint64(codigoBanco));
    q.Open();
    if (!q.IsEmpty())
        registrado = q.Fields(0)->AsString();
    return QStringLiteral("ex_processar_retorno_") + LeitorDoBanco(codigoBanco, registrado);
}

void TF_Processar_Retorno::b_executarClick(ui::TObject *) {
    bool ok = false;
    const int banco = edtBanco->Text().trimmed().toInt(&ok);
    // An empty field fails the conversion, and zero or a negative number is no bank. Leading zeros
    // do no harm: "033" is read in base 10 as 33 and finds its case in LeitorDoBanco.
    if (!ok || banco <= 0) {
        ui::MessageDlg(QStringLiteral("Informe o código do banco do arquivo retorno."), ui::mtWarning, {ui::mbOK});
        return;
    }
    // the host reaches the library's exports by name, as it loaded them
    using TProcessarRetorno = void (*)(TF_Processar_Retorno **);
    // RTLD_DEFAULT searches the global symbol scope, so the library has to be loaded with its
    // symbols visible there. The cast is unchecked: an export has to have exactly this signature.
    // The temporary byte array lives until the end of the statement, which keeps the name valid
    // during the call.
    auto exporta = reinterpret_cast<TProcessarRetorno>(dlsym(RTLD_DEFAULT, ExportacaoDoBanco(banco).toLatin1().constData()));
    if (!exporta) {
        ui::MessageDlg(QStringLiteral("A biblioteca não processa retornos do banco %1.").arg(banco), ui::mtWarning, {ui::mbOK});
        return;
    }
    // The export expects the address of a form pointer. It gets that of a local variable, so it
    // cannot alter the global pointer through it and must not keep the address after returning.
    TF_Processar_Retorno *self = this;
    exporta(&self);
}

// Runs at each opening, including one done by a reader, and skips a column that the result lacks.
void TF_Processar_Retorno::Q_RetornoAfterOpen(data::TDataSet *) {
    for (const char *valor : {"VALOR_DOCUMENTO", "VALOR_PAGAMENTO"})
        if (data::TField *f = Q_Retorno->FindField(valor))
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
    for (const char *dia : {"DATA_VENCIMENTO", "DATA_PAGAMENTO"})
        if (data::TField *f = Q_Retorno->FindField(dia))
            f->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    // The first row gets its descriptions here without depending on a scroll event after the
    // opening.
    AtualizaOcorrencias();
}

// Connected in the constructor, but inserted rows are left exactly as the reader fills them.
void TF_Processar_Retorno::Q_RetornoAfterInsert(data::TDataSet *) {}

// Filling the grid also moves the current row; AtualizaOcorrencias returns at once while the
// controls are disabled, which spares a database query for each row.
void TF_Processar_Retorno::Q_RetornoAfterScroll(data::TDataSet *) { AtualizaOcorrencias(); }

// The descriptions of the current row's codes, from the bank's register.
void TF_Processar_Retorno::AtualizaOcorrencias() {
    if (Q_Retorno->ControlsDisabled())
        return;   // being filled: the descriptions follow the row shown at the end
    // Closed before the tests below, so that the lower grid goes blank when there is no row to
    // describe and does not keep the codes of the previous one.
    Q_Ocorrencias->Close();
    // During an insert or edit the codes may still be incomplete, so only a row being browsed is
    // looked up.
    if (!Q_Retorno->Active() || Q_Retorno->State() != data::TDataSetState::dsBrowse ||
        Q_Retorno->IsEmpty())
        return;
    for (int i = 1; i <= 5; ++i) {
        Q_Ocorrencias->ParamByName(QStringLiteral("IR%1").arg(i))
            .SetAsString(Q_Retorno->FieldByName(QStringLiteral("IR%1").arg(i)).AsString());
        // The same code can mean different things at different banks. The bank is taken from the
        // row and not from edtBanco, whose text may have been changed since the file was read.
        Q_Ocorrencias->ParamByName(QStringLiteral("CODIGO_BANCO%1").arg(i))
            .SetValue(Q_Retorno->FieldByName("CODIGO_BANCO").Value());
    }
    // Only data errors are swallowed, such as a failing query on OCORRENCIA_RETORNO; any other
    // exception still leaves the event handler.
    try {
        Q_Ocorrencias->Open();
    } catch (const data::Exception &) {
        // the descriptions are an aid; the grid stays usable without them
    }
}
