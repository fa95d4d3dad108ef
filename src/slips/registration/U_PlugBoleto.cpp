/*
 * Registers bank slips with an online registration service, asks for their state, fetches their
 * PDFs, and keeps the results in the database or in a file. An operation builds a Chamada, which
 * reads the settings, creates the HTTP client and finds the beneficiary's CNPJ; the requests then
 * go through it and the replies are read as JSON. Inclusion has to come first: it stores the
 * integration id on the title, and the query and the printing skip rows without one. Printing
 * takes two steps, an order that returns a protocol and a repeated download under that protocol.
 * Ids and protocols from outside are checked before they are put into an address, a file name or
 * the database.
 */
#include "slips/registration/U_PlugBoleto.h"

#include "platform/data/Data.h"
#include "platform/net/Resposta.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include "slips/registration/U_PlugBoletoJson.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QUrlQuery>

namespace {

// The connection has to be registered under this name before an operation runs. Raising here
// instead of returning null lets the callers chain a query onto the result without a test.
data::TDatabase *Base() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::EDatabaseError(QStringLiteral("Banco de dados \"Data_Base\" não encontrado"));
    return db;
}

// A column absent from the dataset and a NULL value both come back as an empty string, so a
// mistyped column name looks like a blank field.
QString Texto(data::TDataSet &d, const char *coluna) {
    data::TField *f = d.FindField(QLatin1String(coluna));
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

// As Texto, with 0 for an absent column or NULL; ImprimirBoletosPlugBoleto relies on 0 meaning "no
// title yet".
qint64 Chave(data::TDataSet &d, const char *coluna) {
    data::TField *f = d.FindField(QLatin1String(coluna));
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

// The reply as one JSON object; any other text is a failure of the service,
// its cause named.
QJsonObject Json(const net::HttpResponse &r, const QUrl &url) {
    try {
        return net::LeObjetoJson(r.body);
    } catch (const net::EHttpError &e) {
        // Raised as data::Exception, not EHttpError, so that the handlers further down, which sort
        // service refusals by HTTP status, do not take a garbled body for one of them.
        throw data::Exception(QStringLiteral("O serviço de registro de boletos (%1) deu uma %2.")
                                  .arg(net::HostLabel(url), net::Causa(e)));
    }
}

// "_dados" as the list the query reads; a reply without it says nothing.
QJsonArray Dados(const QJsonObject &o) {
    // In the query's reply "_dados" is a list; the inclusion and print replies carry an object
    // under the same key and are read by the Ler... functions instead.
    return net::ListaObrigatoria(o, QStringLiteral("_dados"));
}

// One call of an operation: the settings read (or the call refused), a
// client of its own, the company's CNPJ of the titles.
struct Chamada {
    TConfiguracaoPlugBoleto c;
    std::unique_ptr<net::HttpClient> http;
    QString cnpjCedente;

    // The order matters: the client takes its deadline and CA file from c, so the settings must be
    // read first. The settings are read afresh for each Chamada, so a changed token file is picked
    // up by the next one.
    explicit Chamada(qint64 titulo) {
        QString erro;
        if (!TConfiguracaoPlugBoleto::Le(c, erro)) throw data::Exception(erro);
        http = CriarHttpPlugBoleto(c);
        // The beneficiary is the company that owns the title, so a Chamada fits the titles of that
        // company. A null result leaves the CNPJ empty and the call goes on.
        const QVariant cnpj = Base()->ExecuteScalar(
            QStringLiteral("SELECT e.cnpj FROM vorna_fin.titulo_receber t JOIN vorna_fis.empresa e "
                           "ON e.codigo_empresa = t.codigo_empresa WHERE t.sequencial_titulo_receber = $1"),
            {titulo});
        // The digits alone are kept: "12.345.678/0001-90" becomes "12345678000190".
        cnpjCedente = cnpj.isNull() ? QString() : cnpj.toString().remove(QRegularExpression(QStringLiteral("\\D")));
    }
    // Get and Post both build their requests here, so the token that travels in the headers is
    // also named in secrets. A new kind of request should come through here too.
    net::HttpRequest Pedido(const QByteArray &metodo, const QUrl &url, const QByteArray &corpo = {}) const {
        net::HttpRequest p;
        p.method = metodo;
        p.url = url;
        p.headers = CabecalhosPlugBoleto(c, cnpjCedente);
        p.body = corpo;
        p.secrets = {c.Token};
        return p;
    }
    net::HttpResponse Get(const QUrl &url) { return http->Send(Pedido("GET", url)); }
    net::HttpResponse Post(const QUrl &url, const QByteArray &corpo) { return http->Send(Pedido("POST", url, corpo)); }

    // Asks for the PDF of the protocol until it is there (a reply that is a
    // PDF), pausing between asks, at most the settings' count of times.
    QByteArray Pdf(const QString &protocolo) {
        // The calling thread sleeps between asks, so a screen that calls this waits with it. With
        // 3 tries and 2000 ms the pause also comes before the first ask, and giving up takes at
        // least 6 seconds; with 0 ms the asks follow one another without a pause.
        const QUrl url = UrlDownloadImpressaoLote(c, protocolo);
        for (int i = 0; i < c.Tentativas; ++i) {
            if (i > 0 || c.EsperaMs > 0) QThread::msleep(static_cast<unsigned long>(c.EsperaMs));
            const net::HttpResponse r = Get(url);
            // The body decides, not the status: a PDF starts with these four bytes, and another
            // body, such as a JSON notice, counts as "not ready yet" and uses up one try.
            if (r.body.startsWith("%PDF")) return r.body;
        }
        throw data::Exception(
            QStringLiteral("O PDF dos boletos do protocolo %1 não ficou pronto no serviço de registro de boletos.")
                .arg(protocolo));
    }
};

} // namespace

// Fills c as it goes, so after false it may be half filled and must not be used; Erro then holds
// the message for the user. On success Erro is left as it was.
bool TConfiguracaoPlugBoleto::Le(TConfiguracaoPlugBoleto &c, QString &Erro) {
    c.UrlBase = qEnvironmentVariable("ERP_PLUGBOLETO_URL").trimmed();
    c.UrlPdf = qEnvironmentVariable("ERP_PLUGBOLETO_URL_PDF").trimmed();
    c.CnpjSh = qEnvironmentVariable("ERP_PLUGBOLETO_CNPJ_SH").trimmed();
    c.CaFile = qEnvironmentVariable("ERP_PLUGBOLETO_CA").trimmed();
    const QString arquivo = qEnvironmentVariable("ERP_PLUGBOLETO_TOKEN_ARQUIVO").trimmed();
    bool ok = false;
    // A number that is missing, unreadable or out of range leaves the value c already had: "abc"
    // or "0" here changes nothing. The pause below differs in accepting 0, which means no waiting.
    if (const int v = qEnvironmentVariableIntValue("ERP_PLUGBOLETO_TEMPO_MS", &ok); ok && v > 0) c.TempoMs = v;
    if (const int v = qEnvironmentVariableIntValue("ERP_PLUGBOLETO_ESPERA_MS", &ok); ok && v >= 0) c.EsperaMs = v;
    if (const int v = qEnvironmentVariableIntValue("ERP_PLUGBOLETO_TENTATIVAS", &ok); ok && v > 0) c.Tentativas = v;
    // The missing settings are collected first so that one message names them together. The CA
    // file and the three numbers are not among them: they are optional.
    QStringList faltam;
    if (c.UrlBase.isEmpty()) faltam << QStringLiteral("ERP_PLUGBOLETO_URL");
    if (c.UrlPdf.isEmpty()) faltam << QStringLiteral("ERP_PLUGBOLETO_URL_PDF");
    if (c.CnpjSh.isEmpty()) faltam << QStringLiteral("ERP_PLUGBOLETO_CNPJ_SH");
    if (arquivo.isEmpty()) faltam << QStringLiteral("ERP_PLUGBOLETO_TOKEN_ARQUIVO");
    if (!faltam.isEmpty()) {
        Erro = QStringLiteral("O registro de boletos não está configurado: falta %1.").arg(faltam.join(QStringLiteral(", ")));
        return false;
    }
    // Both addresses are checked because the token goes out in the headers to either one; plain
    // http would send it unencrypted. Text without a host is refused as well.
    for (const QString &u : {c.UrlBase, c.UrlPdf})
        if (QUrl(u).scheme() != QLatin1String("https") || QUrl(u).host().isEmpty()) {
            Erro = QStringLiteral("O endereço do registro de boletos deve ser https: %1.").arg(net::HostLabel(QUrl(u)));
            return false;
        }
    QFile f(arquivo);
    // One read or write bit for the group or for others is enough to refuse the file: mode 0600 or
    // 0400 passes, 0640 or 0644 does not.
    const auto outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther;
    if (!f.exists() || (f.permissions() & outros)) {
        Erro = QStringLiteral("O arquivo do token do registro de boletos não existe ou pode ser lido por outros "
                              "usuários (deve ser legível só pelo dono).");
        return false;
    }
    // Reached when the file exists with fitting permissions but this process still cannot open it,
    // for instance because it belongs to another user.
    if (!f.open(QIODevice::ReadOnly)) {
        Erro = QStringLiteral("Não foi possível ler o arquivo do token do registro de boletos.");
        return false;
    }
    // Trimmed because editors usually end a file with a line break, which would otherwise become
    // part of the token's header value.
    c.Token = QString::fromUtf8(f.readAll()).trimmed();
    if (c.Token.isEmpty()) {
        Erro = QStringLiteral("O arquivo do token do registro de boletos está vazio.");
        return false;
    }
    return true;
}

// Applied to integration ids and to protocols, 1 to 100 characters long. The comma is left out of
// the set because ids are joined with it in the query address; "." and ".." fit the set but mean
// directories in a path, hence the separate tests.
bool IdentificadorValidoPlugBoleto(const QString &Id) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._-]{1,100}$"));
    return re.match(Id).hasMatch() && Id != QLatin1String(".") && Id != QLatin1String("..");
}

// The deadline and the CA file are handed over at construction, so changed settings need a new
// client. The caller owns it.
std::unique_ptr<net::HttpClient> CriarHttpPlugBoleto(const TConfiguracaoPlugBoleto &c) {
    net::HttpOptions o;
    o.deadlineMs = c.TempoMs;
    o.caFile = c.CaFile;
    return std::make_unique<net::HttpClient>(o);
}

// The first three headers are the same for a given configuration; the last varies with the title's
// company and is sent even when empty.
net::HttpHeaders CabecalhosPlugBoleto(const TConfiguracaoPlugBoleto &c, const QString &CnpjCedente) {
    return {{"Content-Type", "application/json"},
            {"cnpj-sh", c.CnpjSh.toUtf8()},
            {"token-sh", c.Token.toUtf8()},
            {"cnpj-cedente", CnpjCedente.toUtf8()}};
}

// The ids "A1" and "B2" give IdIntegracao=A1,B2, one request for the whole batch. The path starts
// with a slash, so the configured address should not end in one; this holds for the other address
// functions too.
QUrl UrlBoletosPlugBoleto(const TConfiguracaoPlugBoleto &c, const QStringList &Ids) {
    QUrl u(c.UrlBase + QStringLiteral("/api/v1/boletos"));
    QUrlQuery q;
    // the ids hold only the characters IdentificadorValidoPlugBoleto allows
    q.addQueryItem(QStringLiteral("IdIntegracao"), Ids.join(QLatin1Char(',')));
    u.setQuery(q);
    return u;
}
QUrl UrlLotePlugBoleto(const TConfiguracaoPlugBoleto &c) { return QUrl(c.UrlBase + QStringLiteral("/api/v1/boletos/lote")); }
QUrl UrlImpressaoLotePlugBoleto(const TConfiguracaoPlugBoleto &c) {
    return QUrl(c.UrlBase + QStringLiteral("/api/v1/boletos/impressao/lote"));
}
// The download uses the PDF address, not the base one. The protocol is encoded as a single path
// segment, where a "/" would become "%2F", and StrictMode has the text parsed as it stands,
// without QUrl's tolerant corrections.
QUrl UrlDownloadImpressaoLote(const TConfiguracaoPlugBoleto &c, const QString &Protocolo) {
    return QUrl(c.UrlPdf + QStringLiteral("/api/v1/boletos/impressao/lote/") +
                    QString::fromLatin1(QUrl::toPercentEncoding(Protocolo)),
                QUrl::StrictMode);
}

// Slashes of both kinds become "_" before the name is made: the id "a/b" gives a name ending in
// "_a_b.pdf" and cannot point into another folder.
QString NomeArquivoPlugBoleto(const QDate &Dia, const QString &Id) {
    return os::NomeArquivoSeguro(QStringLiteral("pb_%1_%2.pdf").arg(Dia.toString(QStringLiteral("dd-MM-yyyy")), QString(Id).replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'))));
}

// Overwrites an id stored earlier for the title. An empty remittance type is written as NULL, not
// as an empty text.
void GravarIdIntegracaoPlugBoleto(qint64 SequencialTitulo, const QString &Id, const QString &TipoRemessa) {
    Base()->Execute(QStringLiteral("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = $2, "
                                   "tipo_remessa = $3 WHERE sequencial_titulo_receber = $1"),
                    {SequencialTitulo, Id, TipoRemessa.isEmpty() ? QVariant() : QVariant(TipoRemessa)});
}

// NULL becomes an empty string here, and GravarIdIntegracaoPlugBoleto turns that back into NULL,
// so an account without a type leaves the title without one.
QString BuscarTipoRemessaConta(qint64 SequencialContaCorrente) {
    const QVariant v = Base()->ExecuteScalar(
        QStringLiteral("SELECT tipo_remessa FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = $1"),
        {SequencialContaCorrente});
    return v.isNull() ? QString() : v.toString();
}

// True when the title has no stored slip; a title number that does not exist also counts as true.
bool BoletoNaoArmazenado(qint64 SequencialTitulo) {
    return Base()
        ->ExecuteScalar(QStringLiteral("SELECT count(*) FROM vorna_fin.titulo_receber_boleto "
                                       "WHERE sequencial_titulo_receber = $1"),
                        {SequencialTitulo})
               .toLongLong() == 0;
}

// Adds a row at each call and replaces none, so a caller that wants a single stored slip has to
// ask BoletoNaoArmazenado first. The key, the user and the time come from the database, not from
// this machine.
void GravarBoletoTituloReceber(const TDadosBoleto &Dados, const QString &Origem, const QString &Justificativa) {
    QVariant origem, justificativa;
    // "FINANCEIRO" is stored as "M" and "GESTAO_VENDAS" as "A". Another origin stays NULL, and the
    // justification is then dropped as well, even if the caller gave one.
    if (Origem == QLatin1String("FINANCEIRO")) origem = QStringLiteral("M");
    else if (Origem == QLatin1String("GESTAO_VENDAS")) origem = QStringLiteral("A");
    if (!origem.isNull()) justificativa = Justificativa;
    Base()->Execute(QStringLiteral(
                        "INSERT INTO vorna_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
                        "sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao, data_criacao, "
                        "origem, valor_boleto, justificativa) VALUES (nextval('vorna_fin.sq_titulo_receber_boleto'), "
                        "$1, $2, $3, upper(current_user), localtimestamp(0), $4, $5::numeric, $6)"),
                    {Dados.sequencialTitulo, Dados.nomeArquivo, Dados.arquivoBoleto, origem,
                     Dados.valorBoleto.ToText(), justificativa});
}

// The "_sucesso" list alone decides. A missing or mistyped level reads as an empty object or list
// in Qt's JSON classes, so a reply of another shape ends as "ERRO" instead of failing here.
QString LerSituacaoInclusaoPlugBoleto(const QJsonObject &Resposta) {
    const QJsonArray s = Resposta.value(QStringLiteral("_dados")).toObject().value(QStringLiteral("_sucesso")).toArray();
    return s.isEmpty() ? QStringLiteral("ERRO") : QStringLiteral("SUCESSO");
}

// The first entry is enough because a request carries one slip. Empty when nothing was included or
// the id is not a text; the caller has to validate it.
QString LerIdIntegracaoPlugBoleto(const QJsonObject &Resposta) {
    const QJsonArray s = Resposta.value(QStringLiteral("_dados")).toObject().value(QStringLiteral("_sucesso")).toArray();
    return s.isEmpty() ? QString() : s.at(0).toObject().value(QStringLiteral("idintegracao")).toString();
}

// The error object is flattened to text for the user: {"campo":"vazio"} gives "campo":"vazio", and
// no errors give "{}", hence an empty string. Braces inside a message are removed too.
QString LerErrosInclusaoPlugBoleto(const QJsonObject &Resposta) {
    const QJsonArray f = Resposta.value(QStringLiteral("_dados")).toObject().value(QStringLiteral("_falha")).toArray();
    const QJsonObject erros =
        f.isEmpty() ? QJsonObject()
                    : f.at(0).toObject().value(QStringLiteral("_erro")).toObject().value(QStringLiteral("erros")).toObject();
    QString t = QString::fromUtf8(QJsonDocument(erros).toJson(QJsonDocument::Compact));
    return t.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

// Goes through a variant so that a protocol sent as a number is read as well: 123 gives "123",
// where a plain toString() on the JSON value would give an empty text.
QString LerProtocoloPlugBoleto(const QJsonObject &Resposta) {
    return Resposta.value(QStringLiteral("_dados")).toObject().value(QStringLiteral("protocolo")).toVariant().toString();
}

// Excludes two states and accepts the rest, including an empty or unknown one; a new failure state
// of the service has to be added here. Case and outer blanks do not matter: " falha " is refused.
bool SituacaoImprimivelPlugBoleto(const QString &Situacao) {
    const QString s = Situacao.trimmed().toUpper();
    return s != QLatin1String("FALHA") && s != QLatin1String("REJEITADO");
}

// Does nothing without a log or without lines, so callers need not test either; the log gets the
// focus once, after the last line.
void AdicionarLogPlugBoleto(ILogPlugBoleto *Log, const QStringList &Linhas, const QColor &Cor) {
    if (!Log || Linhas.isEmpty()) return;
    for (const QString &l : Linhas) Log->Adiciona(l, Cor, true);
    Log->Foca();
}

// Returns how many slips were not included, 0 when the whole batch went through. Log may be null:
// refusals by status 400, 403 and the like are then shown in dialogs instead of being collected.
int IncluirBoletosPlugBoleto(data::TDataSet &Titulos, data::TDataSet *Observacao, ILogPlugBoleto *Log) {
    // The slips are built for the whole dataset first, so an error raised while building them
    // comes before anything has been sent.
    const QJsonArray boletos = MontarBoletos(Titulos, MapeamentoBoleto(), Observacao);
    QStringList erros, sucessos;
    int falhas = 0;
    // The loop pairs slips and rows by position, so the cursor goes back to the first row here and
    // moves once per pass. The list must follow the row order, and a "continue" that skipped
    // Next() would store an id on the wrong title.
    Titulos.First();
    for (const QJsonValue &boleto : boletos) {
        const qint64 titulo = Chave(Titulos, "SEQUENCIAL_TITULO_RECEBER");
        const QString nosso = Texto(Titulos, "NUMERO_TITULO_BANCO");
        // Built anew for each slip because the beneficiary's CNPJ depends on the company of this
        // title.
        Chamada ch(titulo);
        const QUrl url = UrlLotePlugBoleto(ch.c);
        const QStringList segredos{ch.c.Token};
        const int antes = sucessos.size();
        try {
            // The batch address takes a list, but it is sent with one slip in it, so the status
            // and the reply belong to this title alone.
            const net::HttpResponse r = ch.Post(url, QJsonDocument(QJsonArray{boleto}).toJson(QJsonDocument::Compact));
            const QJsonObject resposta = Json(r, url);
            // Without this test a 200 reply lacking "_dados" would read as "ERRO" further down and
            // be reported as a refusal without a reason.
            if (r.status == 200 && !resposta.value(QStringLiteral("_dados")).isObject()) {
                // an error reply of its own form, or nothing the include reads
                const QString erro = net::ErroDaResposta(resposta);
                if (!erro.isEmpty())
                    throw net::RespostaIlegivel(
                        QStringLiteral("o serviço respondeu com erro: %1").arg(net::Mascara(erro, segredos)), r.status);
                net::ObjetoObrigatorio(resposta, QStringLiteral("_dados"));
            }
            // Covers a reply that came back without an exception but with another status than 200;
            // the refusals the client raises are handled in the catch below.
            if (r.status != 200) {
                erros << QStringLiteral("Boleto com título nosso número %1 não foi incluído (HTTP %2).")
                             .arg(nosso)
                             .arg(r.status);
            } else if (LerSituacaoInclusaoPlugBoleto(resposta) == QLatin1String("SUCESSO")) {
                // "_sucesso" may hold an entry whose id is missing or malformed. Nothing is stored
                // then and the slip counts as a failure, since later queries could not use such an
                // id.
                const QString id = LerIdIntegracaoPlugBoleto(resposta);
                if (!IdentificadorValidoPlugBoleto(id)) {
                    erros << QStringLiteral("Boleto com título nosso número %1: o serviço devolveu um identificador "
                                            "de integração inválido.")
                                 .arg(nosso);
                } else {
                    sucessos << QStringLiteral("Boleto com título nosso número ") + nosso + QStringLiteral(" foi incluído.");
                    GravarIdIntegracaoPlugBoleto(titulo, id,
                                                 BuscarTipoRemessaConta(Chave(Titulos, "SEQ_CONTA_CORRENTE_DEFAULT")));
                }
            } else {
                QString motivo = LerErrosInclusaoPlugBoleto(resposta);
                if (motivo.isEmpty() || motivo == QLatin1String("\"\""))
                    motivo = QStringLiteral(" o serviço não incluiu o boleto do título nosso número %1 e não disse "
                                            "por quê.")
                                 .arg(nosso);
                // The opening words are matched after the catch to decide whether a dialog is
                // shown, so both texts must change together. The reason comes from the service,
                // hence the masking of the token.
                erros << QStringLiteral("Ocorreu um erro:") + net::Mascara(motivo, segredos);
            }
        } catch (const net::EHttpError &e) {
            // A failure other than a status answer is passed on and ends the run; the remaining
            // rows are not sent, while ids already stored stay.
            if (e.kind() != net::EHttpError::Kind::Status) throw;
            if (e.status() == 400) {
                // With a log this status gives two log lines and the warning dialog below; without
                // one, the service's masked body is shown before that dialog.
                if (Log)
                    erros << QStringLiteral("Boleto com o título nosso número ") + nosso + QStringLiteral(" não foi incluído. ")
                          << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente "
                                            "Convenio Número. Campos Obrigatórios. ");
                else
                    ui::ShowMessage(net::Mascara(QString::fromUtf8(e.body()), segredos));
                ui::MessageDlg(QStringLiteral(" Boleto ") + nosso +
                                   QStringLiteral(" não Gerado, Verifique os campos Cedente Conta Número, ") +
                                   QStringLiteral("Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."),
                               ui::mtWarning, {ui::mbOK});
            } else if (e.status() == 403) {
                if (Log)
                    erros << QStringLiteral("Boleto com título nosso número ") + nosso + QStringLiteral(" não foi incluído. ")
                          << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
                else
                    ui::MessageDlg(QStringLiteral(" Boleto ") + nosso +
                                       QStringLiteral(" não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "),
                                   ui::mtWarning, {ui::mbOK});
            } else {
                const QString m = QStringLiteral("Boleto com título nosso número %1 não foi incluído: o serviço "
                                                 "respondeu %2.")
                                      .arg(nosso, net::Causa(e, segredos));
                if (Log) erros << m;
                else ui::MessageDlg(m, ui::mtWarning, {ui::mbOK});
            }
        }
        // Failure is judged by the success list not having grown, which covers the branches above
        // at once. The size of erros would not do: a 400 with a log adds two lines for one slip.
        if (sucessos.size() == antes) {
            ++falhas;
            // without a log the screen still names the slip that was not registered
            if (!Log && !erros.isEmpty() && erros.last().startsWith(QStringLiteral("Ocorreu um erro:")))
                ui::MessageDlg(erros.last(), ui::mtWarning, {ui::mbOK});
        }
        Titulos.Next();
    }
    // The outcome is logged after the last slip, errors in red first and then the successes in
    // green, not in the order of the rows.
    AdicionarLogPlugBoleto(Log, erros, Qt::red);
    AdicionarLogPlugBoleto(Log, sucessos, QColor(0, 128, 0));
    return falhas;
}

// Works through the rows one at a time, with a print order and a download for each slip. Rows
// without an integration id are passed over, while an invalid id ends the run; slips stored for
// earlier rows stay stored.
void ConsultarBoletoPlugBoleto(data::TDataSet &Titulos, const QString &Origem, const QString &Chamador,
                               const QString &Justificativa) {
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const QString id = Texto(Titulos, "ID_INTEGRACAO_PLUGBOLETO");
        if (id.isEmpty()) continue;
        const qint64 titulo = Chave(Titulos, "SEQUENCIAL_TITULO_RECEBER");
        if (!IdentificadorValidoPlugBoleto(id))
            throw data::Exception(QStringLiteral("O identificador de integração do título %1 é inválido.").arg(titulo));
        Chamada ch(titulo);
        const QUrl consulta = UrlBoletosPlugBoleto(ch.c, {id});
        const QJsonArray dados = Dados(Json(ch.Get(consulta), consulta));
        // An empty list means the service returned no slip for this id; the row is skipped without
        // a message.
        if (dados.isEmpty()) continue;
        const QJsonObject primeiro = dados.at(0).toObject();
        const QString situacao = primeiro.value(QStringLiteral("situacao")).toString();
        // A slip in a failed state has no print order placed. The general warning and the
        // service's own reason are shown before the run is aborted.
        if (!SituacaoImprimivelPlugBoleto(situacao)) {
            ui::MessageDlg(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
                           ui::mtWarning, {ui::mbOK});
            ui::MessageDlg(primeiro.value(QStringLiteral("motivo")).toVariant().toString(), ui::mtError, {ui::mbOK});
            data::Abort();
        }
        const QUrl impressao = UrlImpressaoLotePlugBoleto(ch.c);
        const QJsonObject pedido = MontarImpressao(Titulos, MapeamentoImpressao(), {id});
        const QJsonObject resposta =
            Json(ch.Post(impressao, QJsonDocument(pedido).toJson(QJsonDocument::Compact)), impressao);
        const QString protocolo = LerProtocoloPlugBoleto(resposta);
        if (!IdentificadorValidoPlugBoleto(protocolo))
            throw data::Exception(QStringLiteral("O serviço de registro de boletos não devolveu um protocolo válido."));
        const QByteArray pdf = ch.Pdf(protocolo);
        // From "TITULOS_RECEBER" the PDF is stored at each call, adding a further row when one
        // exists; from "E-DOC" just when the title has none. With another caller nothing is
        // stored.
        const bool grava = Chamador == QLatin1String("TITULOS_RECEBER") ||
                           (Chamador == QLatin1String("E-DOC") && BoletoNaoArmazenado(titulo));
        if (!grava) continue;
        TDadosBoleto d;
        d.sequencialTitulo = titulo;
        // An absent or NULL amount leaves the value TDadosBoleto starts with.
        if (data::TField *v = Titulos.FindField(QStringLiteral("VALOR")); v && !v->IsNull()) d.valorBoleto = v->AsCurrency();
        d.nomeArquivo = NomeArquivoPlugBoleto(QDate::currentDate(), id);
        d.arquivoBoleto = pdf;
        // A failure to store is shown and the loop goes on, so one title's database error does not
        // keep the following slips from being fetched.
        try {
            GravarBoletoTituloReceber(d, Origem, Justificativa);
        } catch (const data::Exception &e) {
            ui::ShowMessage(e.Message());
        }
    }
}

// Prints the dataset's slips as one PDF, with a single query and a single print order. Acao
// "Print" or "Open" hands the file to the system; another value just writes it. An empty Pasta
// selects the private temporary folder.
void ImprimirBoletosPlugBoleto(data::TDataSet &Titulos, const QString &Acao, ILogPlugBoleto *Log,
                               const QString &Pasta) {
    // Reopened so that integration ids stored after the dataset was first opened are seen;
    // otherwise slips just registered would be skipped.
    Titulos.Close();
    Titulos.Open();
    QStringList ids;
    qint64 titulo = 0;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const QString id = Texto(Titulos, "ID_INTEGRACAO_PLUGBOLETO");
        if (id.isEmpty()) continue;
        if (!IdentificadorValidoPlugBoleto(id))
            throw data::Exception(QStringLiteral("O identificador de integração do título %1 é inválido.")
                                      .arg(Chave(Titulos, "SEQUENCIAL_TITULO_RECEBER")));
        // The first title with an id supplies the beneficiary's CNPJ for the whole batch, so the
        // titles are expected to belong to one company.
        if (!titulo) titulo = Chave(Titulos, "SEQUENCIAL_TITULO_RECEBER");
        ids << id;
    }
    if (ids.isEmpty()) return;
    // The loop left the cursor past the last row; the print order is built from this dataset and
    // needs it on a row again.
    Titulos.First();
    Chamada ch(titulo);
    try {
        const QUrl consulta = UrlBoletosPlugBoleto(ch.c, ids);
        const QJsonArray dados = Dados(Json(ch.Get(consulta), consulta));
        if (dados.isEmpty()) AdicionarLogPlugBoleto(Log, {QStringLiteral("Não foi possível solicitar os Boletos")}, Qt::red);
        QStringList imprimir;
        // Slips in a failed state are left out and the rest still print, unlike
        // ConsultarBoletoPlugBoleto, which aborts on the first one. The ids are taken from the
        // reply, so they are checked again.
        for (const QJsonValue &v : dados) {
            const QJsonObject b = v.toObject();
            const QString id = b.value(QStringLiteral("idintegracao")).toString();
            if (SituacaoImprimivelPlugBoleto(b.value(QStringLiteral("situacao")).toString()) && IdentificadorValidoPlugBoleto(id))
                imprimir << id;
        }
        if (imprimir.isEmpty()) return;
        const QUrl impressao = UrlImpressaoLotePlugBoleto(ch.c);
        const QJsonObject resposta =
            Json(ch.Post(impressao, QJsonDocument(MontarImpressao(Titulos, MapeamentoImpressao(), imprimir))
                                        .toJson(QJsonDocument::Compact)),
                 impressao);
        const QString protocolo = LerProtocoloPlugBoleto(resposta);
        // The protocol goes into both the download address and the file name below, so an empty or
        // malformed one stops here.
        if (!IdentificadorValidoPlugBoleto(protocolo))
            throw data::Exception(QStringLiteral("O serviço de registro de boletos não devolveu um protocolo válido."));
        const QByteArray pdf = ch.Pdf(protocolo);
        // A file of its own: in the caller's folder, else the private temporary one.
        const QString nome = QStringLiteral("QUORVANEPlugBoleto-%1.pdf").arg(protocolo);
        const QString caminho = Pasta.isEmpty() ? os::CaminhoTemporarioPrivado(nome) : QDir(Pasta).filePath(nome);
        // A leftover from an earlier run with the same protocol is removed first; the result is
        // ignored because usually there is no such file.
        QFile::remove(caminho);
        QFile f(caminho);
        // A short write or a failed flush, as on a full disk, is an error here, before a cut-off
        // PDF reaches the printer or viewer.
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.flush())
            throw data::Exception(QStringLiteral("Não foi possível gravar o PDF dos boletos em \"%1\".").arg(caminho));
        // Closed before another program is given the path, since an open file may be locked for it
        // on Windows.
        f.close();
        bool ok = true;
        if (Acao == QLatin1String("Print")) ok = os::ImprimeNoShell(caminho);
        else if (Acao == QLatin1String("Open")) ok = os::AbreNoShell(caminho);
        if (!ok) throw data::Exception(QStringLiteral("Não foi possível imprimir ou abrir o PDF dos boletos."));
        // A printed temporary file is no longer needed; one opened stays for the viewer.
        if (Pasta.isEmpty() && Acao == QLatin1String("Print")) QFile::remove(caminho);
    } catch (const net::EHttpError &e) {
        // Status refusals from the query, the print order and the PDF download arrive here alike;
        // connection and other failures pass on unchanged.
        if (e.kind() != net::EHttpError::Kind::Status) throw;
        // These four get a general warning and an abort. Another status, such as 500, becomes an
        // exception that names the cause, with the token passed along to be masked.
        if (e.status() == 400 || e.status() == 401 || e.status() == 403 || e.status() == 404) {
            ui::MessageDlg(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "),
                           ui::mtWarning, {ui::mbOK});
            data::Abort();
        }
        throw data::Exception(QStringLiteral("O serviço de registro de boletos respondeu %1 ao pedido dos boletos.")
                                  .arg(net::Causa(e, {ch.c.Token})));
    }
}
