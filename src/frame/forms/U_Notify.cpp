/*
 * Prepares notices for a set of entities and stores them in the database, from where an outside
 * mailer sends them. gerenciarNotificacoes sets the process, table and company, and fills the
 * recipient grid. On btnEnviar the checked rows become listaNotificacoes, which is validated as a
 * whole; then new addresses are saved and notificar inserts each notice with its files.
 * listaAnexos lives from FormCreate to FormDestroy and is shared by all notices. ListaEntidades
 * keeps the caller's entities, whose tags are replaced in subject and message.
 */
#include "frame/forms/U_Notify.h"
#include "platform/os/ErroSistema.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "platform/os/Shell.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QFileInfo>

TF_Notify *F_Notify = nullptr;

namespace {

// A null value becomes an empty text, so the checks below need to test only for emptiness.
QString Texto(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

QString TextoDe(const std::exception &e) {
    if (auto *d = dynamic_cast<const data::Exception *>(&e)) return d->Message();
    return QString::fromUtf8(e.what());
}

// Header fields of the mail the outside mailer writes: a line break there
// would let the text add headers of its own.
QString SemQuebras(const QString &s) {
    QString t = s;
    // The pair is replaced before the single characters, so a Windows line break gives one space
    // and not two.
    t.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    return t;
}

// A statement of its own, committed, as the notices must stay even when the
// caller's later work fails.
void ExecutaEGrava(data::TQuery &q) {
    q.ExecSQL();
    // The commit ends the transaction open on the query's database, together with whatever else
    // was pending in it.
    if (data::TDatabase *db = q.Database(); db && db->InTransaction()) db->Commit();
}

// Null gives 0, and so does text that is not a number; a key held as the text "15" gives 15.
double IdDe(const QVariant &v) { return v.isNull() ? 0 : v.toDouble(); }

} // namespace

void TEntidade::adicionarTag(std::shared_ptr<TTag> tag) {
    // The name has to be read before the tag is moved into the list. It is also the key by which
    // notificar finds <LISTA_ANEXO>.
    const QString nome = Texto(tag->variavel);
    ListaTags.Add(nome, std::move(tag));
}

void TEntidade::adicionarTag(const QVariant &variavel, const QVariant &valor) {
    auto t = std::make_shared<TTag>();
    t->variavel = variavel;
    t->valor = valor;
    adicionarTag(t);
}

TF_Notify::TF_Notify(ui::TComponent *AOwner) : TF_Single_Form5(AOwner) {
    SetName("F_Notify");
    SetCaption("Notificação");
    SetWidth(760);
    SetHeight(620);
    Position = ui::poScreenCenter;

    btnEnviar = NewToolButton(this, ToolBar1, "btnEnviar", "&Enviar", "Enviar Notificação", true);

    // queries_ owns the object and the returned pointer is only a view. It stays valid as the
    // vector grows, because only the unique_ptr moves, not the query.
    auto query = [this](const QString &name, const QStringList &sql) {
        queries_.push_back(std::make_unique<data::TQuery>());
        data::TQuery *q = queries_.back().get();
        q->Name = name;
        q->SQL() = sql;
        return q;
    };
    auto source = [this](const QString &name, data::TDataSet *ds) {
        sources_.push_back(std::make_unique<data::TDataSource>());
        data::TDataSource *s = sources_.back().get();
        s->Name = name;
        s->SetDataSet(ds);
        return s;
    };

    // ORDEM places the process's default sender before the user's own addresses, so the first row
    // is the one to propose. An address found in both halves is listed twice, as ORDEM makes the
    // rows differ.
    qryRemetente = query("qryRemetente",
                         {"SELECT P.REMETENTE_DEFAULT, 1 AS ORDEM",
                          "  FROM VORNA.PROCESSO_NOTIFICACAO P",
                          " WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO",
                          "   AND P.REMETENTE_DEFAULT IS NOT NULL",
                          "UNION",
                          "SELECT M.EMAIL AS REMETENTE_DEFAULT, 2 AS ORDEM",
                          "  FROM VORNA_RH.FUNCIONARIO F",
                          "  JOIN VORNA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = F.ID_ENTIDADE",
                          " WHERE TRIM(F.USERNAME) = TRIM(:USUARIO)",
                          " ORDER BY 2, 1"});
    dsRemetente = source("dsRemetente", qryRemetente);
    // The condition is false for every row: the query supplies only the columns, and the rows are
    // appended by alimentarGridDestinatario. The cast gives EMAIL room for several addresses
    // joined by semicolons.
    qryDestinatario = query("qryDestinatario",
                            {"SELECT 0 AS SELECIONADO, E.CODIGO_ENTIDADE AS CODIGO_CLIENTE, E.NOME AS RAZAO_SOCIAL,",
                             "       CAST(NULL AS VARCHAR(4000)) AS EMAIL, E.ID_ENTIDADE",
                             "  FROM VORNA_VEN.ENTIDADE E",
                             " WHERE 1 = 0"});
    // Keeps the appended and edited rows in the dataset instead of writing them to the entity
    // table.
    qryDestinatario->CachedUpdates = true;
    dsDestinatario = source("dsDestinatario", qryDestinatario);
    // The left join returns an entity without addresses as one row with a null EMAIL, so it still
    // reaches the grid. An address without a type counts as PE.
    qryEntidade = query("qryEntidade",
                        {"SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, M.EMAIL,",
                         "       COALESCE(M.TIPO_MAIL, 'PE') AS TIPO_MAIL",
                         "  FROM VORNA_VEN.ENTIDADE E",
                         "  LEFT JOIN VORNA_VEN.ENTIDADE_EMAIL M ON M.ID_ENTIDADE = E.ID_ENTIDADE",
                         " WHERE E.ID_ENTIDADE = :id_entidade",
                         " ORDER BY M.ID_ENTIDADE_EMAIL"});

    lblRemetente = ui::Make<ui::TLabel>(this, "lblRemetente", this);
    lblRemetente->SetCaption("Remetente");
    lblRemetente->SetBounds(8, 44, 80, 16);
    cmbRemetente = ui::Make<ui::TDBLookupComboBox>(this, "cmbRemetente", this);
    cmbRemetente->SetBounds(90, 42, 400, 21);
    cmbRemetente->KeyField = "REMETENTE_DEFAULT";
    cmbRemetente->ListField = "REMETENTE_DEFAULT";
    cmbRemetente->SetListSource(dsRemetente);
    lblAssunto = ui::Make<ui::TLabel>(this, "lblAssunto", this);
    lblAssunto->SetCaption("Assunto");
    lblAssunto->SetBounds(8, 72, 80, 16);
    edtAssunto = ui::Make<ui::TEdit>(this, "edtAssunto", this);
    edtAssunto->SetBounds(90, 70, 600, 21);
    btnLocalizarAssunto = ui::Make<ui::TSpeedButton>(this, "btnLocalizarAssunto", this);
    btnLocalizarAssunto->SetCaption("...");
    btnLocalizarAssunto->SetHint("Selecionar o Assunto");
    btnLocalizarAssunto->SetBounds(694, 70, 24, 21);
    lblMensagem = ui::Make<ui::TLabel>(this, "lblMensagem", this);
    lblMensagem->SetCaption("Mensagem");
    lblMensagem->SetBounds(8, 98, 80, 16);
    meMensagens = ui::Make<ui::TMemo>(this, "meMensagens", this);
    meMensagens->SetBounds(8, 116, 710, 248);

    grdDestinatario = ui::Make<ui::TcxGrid>(this, "grdDestinatario", this);
    grdDestinatario->SetBounds(8, 500, 620, 110);
    grdDestinatarioDBTableView1 = ui::Make<ui::TcxGridDBTableView>(this, "grdDestinatarioDBTableView1");
    grdDestinatarioDBTableView1->SetDataSource(dsDestinatario);
    grdDestinatario->SetActiveView(grdDestinatarioDBTableView1);
    struct Col { const char *name, *caption, *field; int width; bool visible, readOnly; };
    // Only the check mark and the address can be edited. The ID column is hidden but is the link
    // back to the entity.
    const Col cols[] = {{"grdDestinatarioSELECIONADO", "", "SELECIONADO", 24, true, false},
                        {"grdDestinatarioCODIGO_CLIENTE", "Código", "CODIGO_CLIENTE", 60, true, true},
                        {"grdDestinatarioRAZAO_SOCIAL", "Razão Social", "RAZAO_SOCIAL", 250, true, true},
                        {"grdDestinatarioEMAIL", "e-mail", "EMAIL", 260, true, false},
                        {"grdDestinatarioID_ENTIDADE", "ID_ENTIDADE", "ID_ENTIDADE", 40, false, true}};
    for (const Col &c : cols) {
        auto *col = ui::Make<ui::TcxGridDBColumn>(this, c.name);
        col->SetCaption(c.caption);
        col->DataBinding()->SetFieldName(c.field);
        col->SetWidth(c.width);
        col->SetVisible(c.visible);
        col->SetReadOnly(c.readOnly);
        grdDestinatarioDBTableView1->AddColumn(col);
    }
    auto button = [this](const QString &name, const QString &caption, int left) {
        auto *b = ui::Make<ui::TSpeedButton>(this, name, this);
        b->SetCaption(caption);
        b->SetBounds(636, left, 116, 24);
        return b;
    };
    btnEmailDestinatario = button("btnEmailDestinatario", "e-mail", 500);
    b_SelecionarTodos = button("b_SelecionarTodos", "Selecionar Todos", 526);
    b_DesmarcarTodos = button("b_DesmarcarTodos", "Desmarcar Todos", 552);
    b_InverterSelecao = button("b_InverterSelecao", "Inverter Seleção", 578);

    pnlAnexo = ui::Make<ui::TPanel>(this, "pnlAnexo", this);
    pnlAnexo->SetBounds(8, 368, 744, 128);
    lvAnexos = ui::Make<ui::TListBox>(this, "lvAnexos", pnlAnexo);
    lvAnexos->SetBounds(4, 4, 600, 120);
    btnAnexarArquivo = ui::Make<ui::TSpeedButton>(this, "btnAnexarArquivo", pnlAnexo);
    btnAnexarArquivo->SetCaption("Anexar Arquivo");
    btnAnexarArquivo->SetBounds(610, 4, 128, 24);
    btnRemoverAnexo = ui::Make<ui::TSpeedButton>(this, "btnRemoverAnexo", pnlAnexo);
    btnRemoverAnexo->SetCaption("Remover Anexo");
    btnRemoverAnexo->SetBounds(610, 32, 128, 24);
    opdCaminhoDocumento = ui::Make<ui::TOpenDialog>(this, "opdCaminhoDocumento");
    opdCaminhoDocumento->Filter = "*.*|*.*";
    opdCaminhoDocumento->FileMustExist = true;

    btnEnviar->OnClick = [this](ui::TObject *s) { btnEnviarClick(s); };
    btnLocalizarAssunto->OnClick = [this](ui::TObject *s) { btnLocalizarAssuntoClick(s); };
    btnEmailDestinatario->OnClick = [this](ui::TObject *s) { btnEmailDestinatarioClick(s); };
    btnAnexarArquivo->OnClick = [this](ui::TObject *s) { btnAnexarArquivoClick(s); };
    btnRemoverAnexo->OnClick = [this](ui::TObject *s) { btnRemoverAnexoClick(s); };
    lvAnexos->OnDblClick = [this](ui::TObject *s) { lvAnexosDblClick(s); };
    b_SelecionarTodos->OnClick = [this](ui::TObject *s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](ui::TObject *s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](ui::TObject *s) { b_InverterSelecaoClick(s); };
    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    OnDestroy = [this](ui::TObject *s) { FormDestroy(s); };
}

TF_Notify::~TF_Notify() {
    // Detaches the sources first, so none of them points to a dataset already destroyed while the
    // members are being released.
    for (auto &s : sources_) s->SetDataSet(nullptr);
}

void TF_Notify::FormCreate(ui::TObject *Sender) {
    TF_Single_Form5::FormCreate(Sender);
    // The search dialog is shared and created on first need; ui::Application is its owner, so this
    // form does not free it.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(ui::Application);
    // adicionarAnexo and removerAnexo use this list without testing it, so they may be called only
    // between FormCreate and FormDestroy.
    listaAnexos = std::make_unique<TListaNomeada<TAnexo>>();
}

void TF_Notify::FormShow(ui::TObject *Sender) {
    TF_Single_Form5::FormShow(Sender);
    mostraAnexos();
}

void TF_Notify::FormDestroy(ui::TObject *Sender) {
    TF_Single_Form5::FormDestroy(Sender);
    listaAnexos.reset();
}

// Gives the address type that belongs to a process. The callers treat the empty result
// differently: the grid gets no addresses, new addresses are saved as PE, and the address search
// excludes no type.
QString TF_Notify::TipoEmailProcesso(double id) {
    if (id == 1) return "FI";
    if (id == 2) return "CP";
    return {};
}

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString &tabela, const TListaEntidades &ListaEntidade,
                                      double vCodigoEmpresa, bool vExibiListaAnexos) {
    // Set before the queries, because the sender query and alimentarGridDestinatario both read
    // idProcesso.
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->SetVisible(vExibiListaAnexos);
    // The memo starts at 116. A height of 248 ends it at 364, just above the attachment panel at
    // 368; without the panel, 378 takes it to 494, short of the grid at 500.
    meMensagens->SetHeight(vExibiListaAnexos ? 248 : 378);
    // Reopening runs the empty query again, which clears the recipients of an earlier call.
    qryDestinatario->Close();
    qryDestinatario->Open();
    qryRemetente->Close();
    qryRemetente->ParamByName("ID_PROCESSO").SetAsFloat(idProcesso);
    qryRemetente->ParamByName("USUARIO").SetAsString(UsuarioBanco().trimmed());
    qryRemetente->Open();
    if (!qryRemetente->IsEmpty()) {
        qryRemetente->First();
        cmbRemetente->SetKeyValue(qryRemetente->FieldByName("REMETENTE_DEFAULT").Value());
    }
    alimentarGridDestinatario(ListaEntidade);
    // Kept for sending time, when alimentarListaNotificacoes looks up each entity's tags by its
    // ID.
    ListaEntidades = ListaEntidade;
}

void TF_Notify::alimentarGridDestinatario(const TListaEntidades &ListaEntidade) {
    const QString tipo = TipoEmailProcesso(idProcesso);
    for (int i = 0; i < ListaEntidade.Count(); ++i) {
        const auto &ent = ListaEntidade.Items(i);
        qryEntidade->Close();
        qryEntidade->ParamByName("id_entidade").SetAsFloat(IdDe(ent->idEntidade));
        qryEntidade->Open();
        // An ID that is not in the entity table gives no recipient row and no message.
        if (qryEntidade->IsEmpty()) continue;
        // Collects the addresses of the process's type: two FI addresses for process 1 become one
        // text separated by a semicolon. With an unknown process the text stays empty and the user
        // must fill it in.
        QStringList emails;
        for (qryEntidade->First(); !qryEntidade->Eof(); qryEntidade->Next())
            if (!tipo.isEmpty() && qryEntidade->FieldByName("TIPO_MAIL").AsString() == tipo &&
                !qryEntidade->FieldByName("EMAIL").IsNull())
                emails << qryEntidade->FieldByName("EMAIL").AsString();
        // The loop left the cursor past the last row; code and name are read from the first, as
        // they are the same in all of them.
        qryEntidade->First();
        qryDestinatario->Append();
        // Recipients start out checked, so the user unchecks those to be skipped.
        qryDestinatario->FieldByName("SELECIONADO").SetAsInteger(1);
        qryDestinatario->FieldByName("CODIGO_CLIENTE").SetValue(qryEntidade->FieldByName("CODIGO_ENTIDADE").Value());
        qryDestinatario->FieldByName("RAZAO_SOCIAL").SetValue(qryEntidade->FieldByName("NOME").Value());
        qryDestinatario->FieldByName("EMAIL").SetAsString(emails.join(';'));
        qryDestinatario->FieldByName("ID_ENTIDADE").SetValue(qryEntidade->FieldByName("ID_ENTIDADE").Value());
        qryDestinatario->Post();
    }
    qryEntidade->Close();
    if (!qryDestinatario->IsEmpty()) qryDestinatario->First();
}

// Stores a copy, so the caller's object is left unchanged. The file name without its folder is the
// key: a second file of the same name is refused with a warning, even from another folder.
bool TF_Notify::adicionarAnexo(const TAnexo &anexo, const QVariant &idEntidade) {
    auto novo = std::make_shared<TAnexo>(anexo);
    // Zero makes the file go to every recipient; another ID limits it to the notice of that
    // entity.
    novo->idEntidade = idEntidade;
    const QString nome = Texto(novo->nomeArquivo);
    if (listaAnexos->IndexOf(nome) < 0) {
        listaAnexos->Add(nome, novo);
        return true;
    }
    ui::MessageDlg(QString("ATENÇÃO: O Arquivo") + ' ' + '"' + ' ' + nome + '"' + " já foi anexado. Por favor verifique.",
                   ui::mtWarning, {ui::mbOK});
    return false;
}

void TF_Notify::removerAnexo(const QString &arquivo) {
    int i = listaAnexos->IndexOf(arquivo);
    if (i >= 0) listaAnexos->Delete(i);
}

// Rows are added in the order of listaAnexos. The remove and double-click handlers use the row
// index directly in that list, so the box has to be redrawn after every change.
void TF_Notify::mostraAnexos() {
    lvAnexos->Items()->Clear();
    if (!listaAnexos) return;
    for (int i = 0; i < listaAnexos->Count(); ++i) {
        const auto &a = listaAnexos->Items(i);
        lvAnexos->Items()->Add(Texto(a->nomeArquivo) + "\t" + Texto(a->tamanhoArquivo));
    }
}

void TF_Notify::btnAnexarArquivoClick(ui::TObject *) {
    if (!opdCaminhoDocumento->Execute()) return;
    const QFileInfo fi(opdCaminhoDocumento->FileName);
    if (!fi.exists()) return;
    TAnexo a;
    a.nomeArquivo = fi.fileName();
    a.caminhoArquivo = fi.absoluteFilePath();
    a.tamanhoArquivo = getTamanhoArquivoFormatado(fi.absoluteFilePath());
    if (adicionarAnexo(a, 0)) mostraAnexos();
}

void TF_Notify::btnRemoverAnexoClick(ui::TObject *) {
    // The index is below zero when no row is selected, hence the range check before the list is
    // read.
    const int i = lvAnexos->ItemIndex();
    if (i < 0 || i >= listaAnexos->Count()) return;
    const QString nome = listaAnexos->Nome(i);
    removerAnexo(nome);
    mostraAnexos();
}

void TF_Notify::lvAnexosDblClick(ui::TObject *) {
    const int i = lvAnexos->ItemIndex();
    if (i < 0 || i >= listaAnexos->Count()) return;
    os::AbreNoShell(Texto(listaAnexos->Items(i)->caminhoArquivo));
}

// Sets the mark of all rows to como when it is 0 or 1; a negative value inverts each row, so 1
// becomes 0 and anything else 1.
void TF_Notify::marcaTodos(int como) {
    // Settles an edit still open in the grid before the cursor moves.
    qryDestinatario->CheckBrowseMode();
    if (qryDestinatario->IsEmpty()) return;
    // The bookmark brings the user back to the same row, and the disabled controls keep the grid
    // from following the loop.
    const data::TBookmark b = qryDestinatario->GetBookmark();
    qryDestinatario->DisableControls();
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
        data::TField &f = qryDestinatario->FieldByName("SELECIONADO");
        const int novo = como >= 0 ? como : (f.AsInteger() == 1 ? 0 : 1);
        qryDestinatario->Edit();
        f.SetAsInteger(novo);
        qryDestinatario->Post();
    }
    qryDestinatario->GotoBookmark(b);
    qryDestinatario->EnableControls();
}

void TF_Notify::b_SelecionarTodosClick(ui::TObject *) { marcaTodos(1); }
void TF_Notify::b_DesmarcarTodosClick(ui::TObject *) { marcaTodos(0); }
void TF_Notify::b_InverterSelecaoClick(ui::TObject *) { marcaTodos(-1); }

void TF_Notify::alimentarListaNotificacoes() {
    listaNotificacoes.Clear();
    for (qryDestinatario->First(); !qryDestinatario->Eof(); qryDestinatario->Next()) {
        if (qryDestinatario->FieldByName("SELECIONADO").AsInteger() != 1) continue;
        auto n = std::make_shared<TNotificacoes>();
        // Read as an integer so that the text has neither decimals nor an exponent. It is the key
        // for ListaEntidades.Find, so the caller must have named its entities by the same plain
        // digits, such as "1500".
        const QString id = QString::number(qryDestinatario->FieldByName("ID_ENTIDADE").AsLargeInt());
        n->assunto = edtAssunto->Text();
        n->mensagem = meMensagens->Text();
        n->remetente = cmbRemetente->KeyValue();
        n->destinatario = qryDestinatario->FieldByName("EMAIL").Value();
        n->tabela = vTabela;
        n->chave = id;
        n->nome = qryDestinatario->FieldByName("RAZAO_SOCIAL").Value();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        // The notices receive shared pointers to the same attachments; the files themselves are
        // not read until notificar.
        for (int i = 0; listaAnexos && i < listaAnexos->Count(); ++i) n->ListaAnexos.Add(listaAnexos->Nome(i), listaAnexos->Items(i));
        // A match brings the caller's entity with its tags. Without one, the notice's own entity
        // gets only the ID, and no tag is replaced.
        if (auto e = ListaEntidades.Find(id)) n->Entidade = e;
        else n->Entidade->idEntidade = id.toDouble();
        listaNotificacoes.Add(id, n);
    }
}

// A plausibility check by form alone: at least eight characters, one @, a dot somewhere and no
// character from the list. The semicolon is refused as it separates addresses, and accented
// letters and the plus sign are refused too.
bool TF_Notify::ValidaEnderecoEmail(const QString &Endereco) {
    static const QString proibidos = QString::fromUtf8("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    const QString e = Endereco;
    if (e.size() <= 7) return false;
    if (e.count('@') != 1) return false;
    if (!e.contains('.')) return false;
    if (e.startsWith('.') || e.startsWith('@') || e.endsWith('.') || e.endsWith('@')) return false;
    // Reading the neighbours of the @ stays within the text only because the line above has ruled
    // out an @ at either end.
    const int at = int(e.indexOf('@'));
    if (e.at(at + 1) == '.' || e.at(at - 1) == '.') return false;
    for (QChar c : e)
        if (proibidos.contains(c)) return false;
    return true;
}

// Stops at the first fault and names its entity. For each notice the order is message, sender,
// subject, then address; nothing is written to the database here.
bool TF_Notify::validarListaDeEmail(const TListaNotificacoes &lista) {
    for (int i = 0; i < lista.Count(); ++i) {
        const auto &n = lista.Items(i);
        const QString fim = Texto(n->chave) + " - " + Texto(n->nome) + "!";
        QString erro;
        const QString destinatario = Texto(n->destinatario);
        if (Texto(n->mensagem).trimmed().isEmpty()) erro = "É Necessário Informar uma Mensagem para a Entidade: ";
        else if (Texto(n->remetente).trimmed().isEmpty()) erro = "É Necessário Informar o Remetente para a Entidade: ";
        else if (Texto(n->assunto).trimmed().isEmpty()) erro = "É Necessário Informar o Assunto para a Entidade: ";
        else if (destinatario.trimmed().isEmpty()) erro = "É Necessário informar o Email para a Entidade: ";
        else {
            // Empty parts are kept by the split, so a semicolon at the end, or two in a row, makes
            // the whole entry invalid.
            for (const QString &parte : destinatario.split(';'))
                if (!ValidaEnderecoEmail(parte)) {
                    erro = "Email Inválido para a Entidade: ";
                    break;
                }
        }
        if (!erro.isEmpty()) {
            ui::MessageDlg(erro + fim, ui::mtWarning, {ui::mbOK});
            return false;
        }
    }
    return true;
}

// Adds addresses typed on the screen to the entity's own, so they are offered the next time. It
// expects a list that has passed validation.
void TF_Notify::GravaEmailsEntidade(const TListaNotificacoes &lista) {
    for (int i = 0; i < lista.Count(); ++i) {
        const auto &n = lista.Items(i);
        QString campo = Texto(n->destinatario);
        campo.remove('\r').remove('\n');
        // A process without an address type files new addresses as PE, which is also how the
        // queries read a missing type.
        const QString tipo = TipoEmailProcesso(IdDe(n->idProcesso)).isEmpty() ? QString("PE")
                                                                            : TipoEmailProcesso(IdDe(n->idProcesso));
        for (QString email : campo.split(';')) {
            email = email.trimmed();
            if (email.isEmpty()) continue;
            // The try covers a single address, so a failure leaves the others to be saved; only
            // EAbort ends the loop.
            try {
                data::TQuery existe;
                existe.SQL() << "SELECT 1 FROM VORNA_VEN.ENTIDADE_EMAIL"
                             << " WHERE ID_ENTIDADE = :ID_ENTIDADE AND COALESCE(TIPO_MAIL, 'PE') = :TIPO"
                             << "   AND UPPER(EMAIL) = UPPER(:EMAIL)";
                existe.ParamByName("ID_ENTIDADE").SetAsFloat(IdDe(n->chave));
                existe.ParamByName("TIPO").SetAsString(tipo);
                existe.ParamByName("EMAIL").SetAsString(email);
                existe.Open();
                // The comparison ignores case, and the insert stores lower case, so the same
                // address in other capitals does not become a second row.
                if (!existe.IsEmpty()) continue;
                data::TQuery insere;
                insere.SQL() << "INSERT INTO VORNA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
                             << "VALUES (nextval('vorna_ven.sq_entidade_email'), :ID_ENTIDADE, :TIPO, LOWER(:EMAIL))";
                insere.ParamByName("ID_ENTIDADE").SetAsFloat(IdDe(n->chave));
                insere.ParamByName("TIPO").SetAsString(tipo);
                insere.ParamByName("EMAIL").SetAsString(email);
                ExecutaEGrava(insere);
            } catch (const data::EAbort &) {
                throw;
            } catch (const std::exception &) {
                // A new address that cannot be kept does not stop the notices.
            }
        }
    }
}

qint64 TF_Notify::TamanhoArquivoBytes(const QString &arquivo) {
    const QFileInfo fi(arquivo);
    // A missing file gives -1, which keeps it apart from an empty one with 0.
    return fi.exists() ? fi.size() : -1;
}

// The limits are exclusive: 1024 is still shown in bytes and 1048576 still in Kb, as 1024. A file
// of 1536 bytes gives 1536 / 1024 = 1.5 Kb.
QString TF_Notify::FormataTamanhoArquivo(qint64 bytes) {
    const double b = double(bytes);
    if (b > 1073741824.0) return report::FormatNumber("#.## Gb", b / 1073741824.0);
    if (b > 1048576.0) return report::FormatNumber("#.## Mb", b / 1048576.0);
    if (b <= 1024.0) return report::FormatNumber("#.## bytes", b);
    return report::FormatNumber("#.## Kb", b / 1024.0);
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString &Caminho) {
    return FormataTamanhoArquivo(TamanhoArquivoBytes(Caminho));
}

// Replaces the tags one after another in list order, ignoring case. A value put in by one tag is
// searched again for the tags after it, so the order can change the result.
QString TF_Notify::SubstituiVariavelMensagem(const TListaNomeada<TTag> &ListaTags, const QString &mensagemOriginal) {
    QString m = mensagemOriginal;
    for (int i = 0; i < ListaTags.Count(); ++i) {
        const auto &t = ListaTags.Items(i);
        const QString var = Texto(t->variavel);
        // An empty name is skipped because an empty search text would match between all the
        // characters.
        if (!var.isEmpty()) m.replace(var, Texto(t->valor), Qt::CaseInsensitive);
    }
    return m;
}

// Writes each notice and its files in separate commits, so a failure affects one entry and the
// loop goes on. The result is true only if everything was stored; falhas names what was not. An
// empty list returns false with no failures.
bool TF_Notify::notificar(const TListaNotificacoes &lista) {
    falhas.clear();
    if (lista.Count() == 0) return false;
    bool tudoGravado = true;
    const QString usuario = UsuarioBanco().trimmed();
    for (int i = 0; i < lista.Count(); ++i) {
        const auto &n = lista.Items(i);
        const QString quem = Texto(n->chave) + " - " + Texto(n->nome);
        // Drawn beforehand because the attachment rows need the same number. An error here is not
        // caught in this loop and ends the whole run.
        const double id = ProximoSequencial("VORNA.SQ_NOTIFICACAO");

        std::vector<std::shared_ptr<TAnexo>> anexos;
        QStringList nomes;
        const double idEntidade = n->Entidade ? IdDe(n->Entidade->idEntidade) : 0;
        for (int k = 0; k < n->ListaAnexos.Count(); ++k) {
            const auto &a = n->ListaAnexos.Items(k);
            const double alvo = IdDe(a->idEntidade);
            // With entity 15, a file marked 0 or 15 is taken and one marked 16 is left out.
            if (alvo == 0 || alvo == idEntidade) {
                anexos.push_back(a);
                nomes << Texto(a->nomeArquivo);
            }
        }
        TListaNomeada<TTag> tags;
        if (n->Entidade) {
            // Changes the tag object that the entity shares, so it is set anew for each notice and
            // must come before the substitution. An entity without this tag gets no file list.
            if (auto t = n->Entidade->ListaTags.Find("<LISTA_ANEXO>")) t->valor = nomes.join("; ");
            tags = n->Entidade->ListaTags;
        }
        const QString mensagem = SubstituiVariavelMensagem(tags, Texto(n->mensagem));
        // Line breaks are removed after the substitution, since a tag's value could bring one in.
        // The message body keeps its own.
        const QString assunto = SemQuebras(SubstituiVariavelMensagem(tags, Texto(n->assunto)));

        try {
            data::TQuery q;
            q.SQL() << "INSERT INTO VORNA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,"
                    << "       USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO,"
                    << "       TABELA, CHAVE, CODIGO_EMPRESA)"
                    << "VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, VORNA.DATA_SERVIDOR(), :USUARIO_CRIACAO,"
                    << "        'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)";
            q.ParamByName("ID_NOTIFICACAO").SetAsFloat(id);
            q.ParamByName("ID_PROCESSO_NOTIFICACAO").SetValue(n->idProcesso);
            q.ParamByName("USUARIO_CRIACAO").SetAsString(usuario);
            q.ParamByName("REMETENTE").SetAsString(SemQuebras(Texto(n->remetente)));
            q.ParamByName("DESTINATARIO").SetAsString(SemQuebras(Texto(n->destinatario)));
            q.ParamByName("ASSUNTO").SetAsString(assunto);
            q.ParamByName("MENSAGEM").SetAsString(mensagem);
            q.ParamByName("TABELA").SetAsString(Texto(n->tabela));
            q.ParamByName("CHAVE").SetAsString(Texto(n->chave));
            q.ParamByName("CODIGO_EMPRESA").SetValue(n->codigoEmpresa);
            ExecutaEGrava(q);
        } catch (const data::EAbort &) {
            throw;
        } catch (const std::exception &e) {
            ui::MessageDlg("Erro ao gerar Notificação. Erro: " + TextoDe(e), ui::mtError, {ui::mbOK});
            falhas << quem + ": " + TextoDe(e);
            tudoGravado = false;
            // Without the notice row the attachments would have nothing to refer to, so they are
            // skipped as well.
            continue;
        }

        for (const auto &a : anexos) {
            QFile f(Texto(a->caminhoArquivo));
            if (!f.open(QIODevice::ReadOnly)) {
                // The notice stays; its remaining files are not attached.
                const QString erro = QString("Não foi possível ler o arquivo \"%1\": %2").arg(f.fileName(), os::TextoErroArquivo(f));
                ui::MessageDlg("Erro ao gerar Notificação. Erro: " + erro, ui::mtError, {ui::mbOK});
                falhas << quem + ": " + erro;
                tudoGravado = false;
                break;
            }
            // The whole file is held in memory until its row has been written.
            const QByteArray conteudo = f.readAll();
            try {
                data::TQuery q;
                q.SQL() << "INSERT INTO VORNA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"
                        << "VALUES (nextval('vorna.sq_notificacao_anexo'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)";
                q.ParamByName("ID_NOTIFICACAO").SetAsFloat(id);
                q.ParamByName("ANEXO").SetAsBlob(conteudo);
                q.ParamByName("NOME_ARQUIVO").SetAsString(Texto(a->nomeArquivo));
                ExecutaEGrava(q);
            } catch (const data::EAbort &) {
                throw;
            } catch (const std::exception &e) {
                ui::MessageDlg("Erro ao gerar Anexo Notificação. Erro: " + TextoDe(e), ui::mtError, {ui::mbOK});
                // Unlike a file that cannot be read, a failed insert does not end the loop: the
                // next attachment is still tried.
                falhas << quem + " (" + Texto(a->nomeArquivo) + "): " + TextoDe(e);
                tudoGravado = false;
            }
        }
    }
    return tudoGravado;
}

void TF_Notify::btnEnviarClick(ui::TObject *) {
    if (ui::MessageDlg("Deseja Enviar as Notificações?", ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    try {
        // Settles an edit still open in the grid, so the latest check mark or address is the one
        // that gets sent.
        qryDestinatario->CheckBrowseMode();
        bool algum = false;
        for (qryDestinatario->First(); !qryDestinatario->Eof() && !algum; qryDestinatario->Next())
            algum = qryDestinatario->FieldByName("SELECIONADO").AsInteger() == 1;
        if (!algum) {
            ui::MessageDlg("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.", ui::mtWarning,
                           {ui::mbOK});
            // Leaves the form open with everything the user typed.
            return;
        }
        alimentarListaNotificacoes();
        if (validarListaDeEmail(listaNotificacoes)) {
            // Follows the validation, so a malformed address does not reach the entity's permanent
            // list.
            GravaEmailsEntidade(listaNotificacoes);
            if (notificar(listaNotificacoes))
                ui::MessageDlg("Notificações Geradas com Sucesso!", ui::mtWarning, {ui::mbOK});
            else
                ui::MessageDlg("ATENÇÃO! Notificações não geradas:\r\n" + falhas.join("\r\n"), ui::mtWarning, {ui::mbOK});
        }
        listaNotificacoes.Clear();
        B_Sair->Click();
    } catch (const data::EAbort &) {
        // EAbort is passed on without a message here; other errors are shown and leave the form
        // open for another try.
        throw;
    } catch (const std::exception &e) {
        ui::MessageDlg("Erro: " + TextoDe(e), ui::mtError, {ui::mbOK});
        listaNotificacoes.Clear();
    }
}

void TF_Notify::btnLocalizarAssuntoClick(ui::TObject *) {
    // Formatted without decimals or exponent, so process 2 enters the SQL as the plain number 2.
    const QString processo = QString::number(idProcesso, 'f', 0);
    const QVariant id = F_PesquisaGlobal2->Open(
        "SELECT ID_AUTO_TEXTO AS \"Código\", ASSUNTO AS \"Assunto\", MENSAGEM AS \"Mensagem\""
        "  FROM VORNA.AUTO_TEXTO WHERE ID_PROCESSO_NOTIFICACAO = " + processo,
        1, 2, 1, pgSingle);
    // A null or invalid result means that no text was chosen; subject and message stay as they
    // are.
    if (id.isNull() || !id.isValid()) return;
    const QString condicao = "ID_PROCESSO_NOTIFICACAO = " + processo;
    edtAssunto->SetText(Texto(BuscaCampo("VORNA.AUTO_TEXTO", "ASSUNTO", "ID_AUTO_TEXTO", condicao, id)));
    const QString mensagem = Texto(BuscaCampo("VORNA.AUTO_TEXTO", "MENSAGEM", "ID_AUTO_TEXTO", condicao, id));
    // The chosen text is added below what the memo already holds, whereas the subject above is
    // replaced. Carriage returns go first so that they do not stay at the line ends.
    meMensagens->Lines()->AddStrings(QString(mensagem).remove('\r').split('\n'));
}

void TF_Notify::btnEmailDestinatarioClick(ui::TObject *) {
    qryDestinatario->CheckBrowseMode();
    if (qryDestinatario->IsEmpty()) return;
    QString tipo = TipoEmailProcesso(idProcesso);
    if (tipo.isEmpty()) tipo = "TODOS";
    const QString entidade = QString::number(qryDestinatario->FieldByName("ID_ENTIDADE").AsLargeInt());
    const QVariant email = F_PesquisaGlobal2->Open(
        "SELECT EMAIL AS \"Email\","
        "       CASE COALESCE(TIPO_MAIL, 'PE') WHEN 'FI' THEN 'Financeiro' WHEN 'FA' THEN 'Faturamento'"
        "            WHEN 'CO' THEN 'Comercial' WHEN 'EX' THEN 'Exportação' WHEN 'PE' THEN 'Pessoal'"
        "            WHEN 'CP' THEN 'Compras' ELSE 'Transferencia de Arquivos' END AS \"Tipo de Email\""
        "  FROM VORNA_VEN.ENTIDADE_EMAIL"
        " WHERE ID_ENTIDADE = " + entidade + " AND COALESCE(TIPO_MAIL, 'PE') <> '" + tipo + "'",
        1, 1, 1, pgSingle);
    if (email.isNull() || !email.isValid() || Texto(email).isEmpty()) return;
    const QString atual = qryDestinatario->FieldByName("EMAIL").AsString();
    qryDestinatario->Edit();
    // Appends to the addresses present, with the semicolon that the validation and the saving
    // split on; an empty field takes the address alone, because a leading semicolon would not
    // validate.
    qryDestinatario->FieldByName("EMAIL").SetAsString(atual.isEmpty() ? Texto(email) : atual + ";" + Texto(email));
    qryDestinatario->Post();
}
