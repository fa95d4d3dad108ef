/*
 * Decides from plain values what the rural property screen shows, stores or opens, keeping no
 * state between calls. The file and link checks answer with a refusal text, where empty means
 * accepted, so callers can show the result as it is. The two monitoring rules look at different
 * columns of the newest request: one at its state, the other at its monitoring id.
 */
#include "integrations/ruralproperty/RegrasPropriedade.h"

#include <QUrl>

namespace propriedade {

QString RotuloInscricao(int codigoPais, const QString &nomenclatura, const QString &tipoEntidade,
                        int possuiCnpj) {
    if (codigoPais != 55 && !nomenclatura.trimmed().isEmpty()) return nomenclatura.trimmed();
    if (tipoEntidade.trimmed() == QLatin1String("F") && possuiCnpj == 1) return QStringLiteral("Inscrição Estadual");
    return QStringLiteral("Inscrição Produtor");
}

bool MostraAdepara(const QString &uf) {
    return uf.trimmed().compare(QLatin1String("PA"), Qt::CaseInsensitive) == 0;
}

bool TeclaAdepara(char tecla) {
    return (tecla >= '0' && tecla <= '9') || tecla == '\b';
}

Distancia ConfereDistancia(const QVariant &asfalto, const QVariant &terra) {
    const bool a = !asfalto.isNull() && asfalto.isValid(), t = !terra.isNull() && terra.isValid();
    // Only NULL counts as missing; a distance of 0 is a given value.
    if (!a && !t) return Distancia::Cancela;
    return a && t ? Distancia::Grava : Distancia::Recusa;
}

QString ConferePdf(const QByteArray &inicio, qint64 tamanho) {
    // Exactly 20971520 bytes still passes.
    if (tamanho > kTamanhoMaximoPdf)
        return QStringLiteral("O arquivo passa de %1 MB e não pode ser gravado.").arg(kTamanhoMaximoPdf / (1024 * 1024));
    if (!inicio.startsWith("%PDF-")) return QStringLiteral("O arquivo escolhido não é um PDF.");
    return {};
}

QString ConfereLinkServico(const QString &link, const QString &enderecoServico) {
    const QUrl servico(enderecoServico.trimmed());
    if (!servico.isValid() || servico.host().isEmpty())
        return QStringLiteral("A integração SMGEO não está cadastrada; o endereço não pode ser aberto.");
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    // The hosts must be equal apart from case, so a subdomain of the registered host is refused.
    // User information is refused as well, because text before an "@" can look like the host.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        url.host().compare(servico.host(), Qt::CaseInsensitive) != 0 || !url.userInfo().isEmpty())
        return QStringLiteral("O endereço não pertence ao serviço NicePlanet cadastrado (SMGEO) ou não é "
                              "seguro (https).");
    return {};
}

bool ConsultaPendente(bool historicoVazio, const QVariant &situacaoSolicitacao) {
    // NULL would convert to 0 and pass for an open request.
    if (historicoVazio || situacaoSolicitacao.isNull()) return false;
    const int s = situacaoSolicitacao.toInt();
    return s == 0 || s == 1;
}

QString DicaMonitoramento(bool historicoVazio, const QVariant &idMonitoramento) {
    return historicoVazio || !idMonitoramento.toString().trimmed().isEmpty()
               ? QStringLiteral("Solicitar Monitoramento")
               : QStringLiteral("Consultar Monitoramento");
}

} // namespace propriedade
