/*
 * Emits, looks up and cancels coupons held in memory, answering each call with one pipe-separated
 * line. The constructor hands Atende to the server as responder; it splits the query from the
 * path, serves an armed unreadable body first, then picks the call by method and path. Tests arm
 * answers and read coupons from their own thread while the server answers, so one mutex guards the
 * coupons, the armed answers and the counter.
 */
#include "support/FakeSat.h"

#include <QDateTime>
#include <optional>
#include <QUrlQuery>

namespace fake {

namespace {

// Without a coupon the last four fields are still written, empty, so a reply has seven fields on
// success and on error alike.
QByteArray Linha(const QByteArray &sessao, const QByteArray &codigo, const QByteArray &mensagem,
                 const FakeSat::Cupom *c = nullptr) {
    QByteArrayList l{sessao, codigo, mensagem};
    l << (c ? c->chave : QByteArray()) << (c ? c->numero : QByteArray()) << (c ? c->serie : QByteArray())
      << (c ? c->data : QByteArray());
    return l.join('|');
}

} // namespace

FakeSat::FakeSat() {
    servidor_.Respond([this](const SeenRequest &r) { return Atende(r); });
}

void FakeSat::Start(quint16 port) { servidor_.Start({}, {}, port); }

void FakeSat::Recusa(const QByteArray &codigo, const QByteArray &mensagem) {
    QMutexLocker l(&trava_);
    recusaCodigo_ = codigo;
    recusaMensagem_ = mensagem;
}

void FakeSat::Ilegivel(const QByteArray &corpo) {
    QMutexLocker l(&trava_);
    ilegivel_ = corpo;
}

// The number counter and any armed answer are kept, so numbers are not reused after this.
void FakeSat::Limpa() {
    QMutexLocker l(&trava_);
    cupons_.clear();
}

QMap<QByteArray, FakeSat::Cupom> FakeSat::Cupons() const {
    QMutexLocker l(&trava_);
    return cupons_;
}

HttpAnswer FakeSat::Atende(const SeenRequest &r) {
    QMutexLocker l(&trava_);
    const int q = r.path.indexOf('?');
    const QByteArray caminho = q < 0 ? r.path : r.path.left(q);
    const QUrlQuery consulta(QString::fromLatin1(q < 0 ? QByteArray() : r.path.mid(q + 1)));
    const QByteArray sessao = consulta.queryItemValue(QStringLiteral("numeroSessao")).toLatin1();
    const QByteArray cupom = consulta.queryItemValue(QStringLiteral("cupom")).toLatin1();
    // Comes before the parameter check, so even a malformed call uses it up. It is cleared on use
    // and spoils one answer only; an empty body arms nothing.
    if (!ilegivel_.isEmpty()) {
        const QByteArray corpo = ilegivel_;
        ilegivel_.clear();
        return HttpAnswer::Body(corpo);
    }
    if (sessao.isEmpty() || cupom.isEmpty()) return HttpAnswer::Status(400, "sessão ou cupom ausente");
    // An empty code means nothing is armed. Only the sale and the cancellation call this, so a
    // lookup in between leaves the refusal waiting for them.
    auto recusa = [&]() -> std::optional<HttpAnswer> {
        if (recusaCodigo_.isEmpty()) return std::nullopt;
        const HttpAnswer a = HttpAnswer::Body(Linha(sessao, recusaCodigo_, recusaMensagem_));
        recusaCodigo_.clear();
        return a;
    };
    if (r.method == "POST" && caminho == "/sat/EnviarDadosVenda") {
        if (auto a = recusa()) return *a;
        if (r.body.trimmed().isEmpty()) return HttpAnswer::Body(Linha(sessao, "06001", "Dados da venda vazios"));
        Cupom c;
        const int numero = proximo_++;
        c.numero = QByteArray::number(numero);
        // The prefix has 29 digits and the number is padded to 6, so coupon 101 adds "000101" and
        // nine 7s fill the key up to 44.
        c.serie = "1";
        // 44 digits: state, year and month, the issuer, model 59, the device and the number
        c.chave = (QByteArray("35261212457836000107590009000") + QByteArray::number(numero).rightJustified(6, '0'))
                      .leftJustified(44, '7', true);
        c.data = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")).toLatin1();
        c.documento = r.body;
        // A second sale under the same ERP key replaces the first coupon, with a new number and
        // access key.
        cupons_[cupom] = c;
        return HttpAnswer::Body(Linha(sessao, "06000", "Emitido com sucesso", &cupons_[cupom]));
    }
    if (r.method == "GET" && caminho == "/sat/ConsultarCFe") {
        const auto it = cupons_.constFind(cupom);
        if (it == cupons_.constEnd()) return HttpAnswer::Body(Linha(sessao, "08000", "Cupom não encontrado"));
        return HttpAnswer::Body(it->cancelado ? Linha(sessao, "07000", "Cupom cancelado", &*it)
                                              : Linha(sessao, "06000", "Cupom emitido", &*it));
    }
    if (r.method == "POST" && caminho == "/sat/CancelarUltimaVenda") {
        if (auto a = recusa()) return *a;
        auto it = cupons_.find(cupom);
        if (it == cupons_.end() || it->cancelado || !r.body.contains("chave=" + it->chave))
            return HttpAnswer::Body(Linha(sessao, "07007", "Cupom não é a última venda emitida"));
        // The coupon stays in the map, marked, so a later lookup answers 07000 rather than 08000.
        it->cancelado = true;
        return HttpAnswer::Body(Linha(sessao, "07000", "Cancelado com sucesso", &*it));
    }
    return HttpAnswer::Status(404, "chamada desconhecida");
}

} // namespace fake
