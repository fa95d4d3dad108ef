/*
 * Fetches a returned document over HTTP and leaves it in a temporary file whose path goes back to
 * the caller. The registered service row is read first, because the requested address is compared
 * with it before any request is sent. Each failed check raises, so a path is returned only after
 * the whole body was written.
 */
#include "entities/kinds/producer/RetornoNicePlanet.h"

#include "entities/kinds/producer/RegrasPecuarista.h"
#include "integrations/registry/Registro.h"
#include "platform/data/Data.h"
#include "platform/net/Http.h"
#include "platform/os/ErroSistema.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QUrl>

namespace pecuarista {

namespace {
// Return files are certificates and reports: a few megabytes at most.
constexpr qint64 kTamanhoMaximo = 20 * 1024 * 1024;

int Porta(const QUrl &u) {
    // Fills in the scheme's default port, so an https address without a port equals the same one
    // with :443.
    return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}
} // namespace

QString BaixaRetornoNicePlanet(const QString &url, const QString &nomeArquivo) {
    data::TQuery q;
    // Should several rows carry the name, the lowest ID_INTEGRACAO_API is used.
    q.SQL() << QStringLiteral("SELECT URL FROM VORNA_MAT.INTEGRACAO_API WHERE NOME = 'SMGEO' "
                              "ORDER BY ID_INTEGRACAO_API LIMIT 1");
    q.Open();
    const QUrl servico(q.IsEmpty() ? QString() : q.Fields(0)->AsString().trimmed());
    // An absent row gives an empty address, which stops here as not registered.
    if (!servico.isValid() || servico.host().isEmpty())
        throw data::Exception(QStringLiteral("A integração SMGEO não está cadastrada; o arquivo de retorno não "
                                             "pode ser baixado."));
    const QUrl arquivo(url.trimmed(), QUrl::StrictMode);
    // Scheme and host ignore case, the path is free, and an address carrying a user name or
    // password is refused.
    if (!arquivo.isValid() || arquivo.scheme().compare(servico.scheme(), Qt::CaseInsensitive) != 0 ||
        arquivo.host().compare(servico.host(), Qt::CaseInsensitive) != 0 || Porta(arquivo) != Porta(servico) ||
        !arquivo.userInfo().isEmpty())
        throw data::Exception(QStringLiteral("O endereço do arquivo de retorno não pertence ao serviço NicePlanet "
                                             "cadastrado (SMGEO)."));
    // Folders are cut off first, so the caller's name can't choose where the file goes.
    const QString nome = os::NomeArquivoSeguro(NomeSemPasta(nomeArquivo));
    if (nome.isEmpty()) throw data::Exception(QStringLiteral("O documento não tem um nome de arquivo válido."));
    net::HttpOptions opcoes = integracoes::OpcoesHttp();
    opcoes.maxResponseBytes = kTamanhoMaximo;
    net::HttpClient cliente(opcoes);
    const net::HttpResponse r = cliente.Get(arquivo);
    // Judged by the leading bytes of the body, not by file name or declared type, so an HTML error
    // page is refused before a file is created.
    if (!r.body.startsWith("%PDF-")) throw data::Exception(QStringLiteral("Arquivo de retorno inválido!"));
    const QString caminho = os::CaminhoTemporarioPrivado(nome);
    QFile f(caminho);
    // Truncate replaces an earlier file at the same path; a short write counts as a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(r.body) != r.body.size())
        throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") +
                              os::TextoErroArquivo(f));
    return caminho;
}

} // namespace pecuarista
