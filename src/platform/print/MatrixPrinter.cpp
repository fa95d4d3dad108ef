#include "platform/print/MatrixPrinter.h"
#include "platform/os/ErroSistema.h"

#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QScopeGuard>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace print {

QByteArray Windows1252(const QString &texto) {
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Default);
    QByteArray r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const QByteArray b = enc.encode(QString(c));
        r += (b.size() == 1 && !(b == "?" && c != QLatin1Char('?'))) ? b : QByteArray("?");
    }
    return r;
}

TMatrixPrinter::TMatrixPrinter(ui::TComponent *AOwner) : ui::TComponent(AOwner) {}

void TMatrixPrinter::Abrir() {
    paginas_.assign(1, QStringList());
    estilos_.assign(1, {});
    aberto_ = true;
}

DestinoImpressao DestinoPadrao() {
    const QString fixo = qEnvironmentVariable("ERP_IMPRESSORA_MATRICIAL").trimmed();
    if (fixo.isEmpty()) return {DestinoImpressao::Fila, QString()};
    return {fixo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? DestinoImpressao::Pdf
                                                                      : DestinoImpressao::Dispositivo,
            fixo};
}

bool TMatrixPrinter::Setup() {
    if (!qEnvironmentVariable("ERP_IMPRESSORA_MATRICIAL").trimmed().isEmpty()) {
        Destino = DestinoPadrao();
        return true;
    }
    QString fila = Destino.tipo == DestinoImpressao::Fila ? Destino.nome : QString();
    int copias = Copias;
    if (!ui::Dialogs().PrintDialog(fila, copias)) return false;
    // a file chosen in the dialog is drawn as PDF; anything else is a queue
    const bool pdf = QDir::isAbsolutePath(fila) && fila.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    Destino = {pdf ? DestinoImpressao::Pdf : DestinoImpressao::Fila, fila};
    Copias = std::max(1, copias);
    return true;
}

void TMatrixPrinter::Imprime(int linha, int coluna, const QString &texto) {
    if (!aberto_) throw data::Exception(QStringLiteral("A impressão não foi iniciada."));
    if (linha < 1 || linha > TamanhoQteLinhas)
        throw data::Exception(QStringLiteral("Linha %1 fora da página de %2 linhas.").arg(linha).arg(TamanhoQteLinhas));
    if (coluna < 1 || coluna > TamanhoQteColunas) return;
    QStringList &pagina = paginas_.back();
    while (pagina.size() < linha) pagina << QString();
    QString &l = pagina[linha - 1];
    const QString parte = texto.left(TamanhoQteColunas - coluna + 1);
    if (l.size() < coluna - 1 + parte.size()) l = l.leftJustified(coluna - 1 + int(parte.size()), QLatin1Char(' '));
    l.replace(coluna - 1, parte.size(), parte);
}

void TMatrixPrinter::ImprimeEstilo(int linha, int coluna, const QString &texto, unsigned estilos) {
    Imprime(linha, coluna, texto);
    if (coluna < 1 || coluna > TamanhoQteColunas || !estilos) return;
    const int tamanho = int(std::min<qsizetype>(texto.size(), TamanhoQteColunas - coluna + 1));
    if (tamanho > 0) estilos_.back().push_back({linha, coluna, tamanho, estilos});
}

void TMatrixPrinter::NovaPagina() {
    if (!aberto_) throw data::Exception(QStringLiteral("A impressão não foi iniciada."));
    paginas_.emplace_back();
    estilos_.emplace_back();
}

namespace {

QByteArray LigaEstilos(unsigned e) {
    QByteArray r;
    if (e & emNegrito) r += "" "E";
    if (e & emComp20) r += "" "M";
    else if (e & emComp17) r += "";
    else if (e & emComp12) r += "" "M";
    return r;
}

// Back to the job's pitch and plain weight.
QByteArray DesligaEstilos(unsigned e, TPassoFonte passo) {
    QByteArray r;
    const QByteArray volta = passo == TPassoFonte::Cpp12 ? QByteArray("" "M") : QByteArray("" "P");
    if (e & emComp20) r += "" + volta;
    else if (e & emComp17) r += "";
    else if (e & emComp12) r += volta;
    if (e & emNegrito) r += "" "F";
    return r;
}

} // namespace

QByteArray TMatrixPrinter::Bytes() const {
    QByteArray job;
    job += '\x1b';
    job += TamanhoQteLPP == TLinhasPolegada::Oito ? '0' : '2';
    if (PassoPadrao == TPassoFonte::Cpp12) job += "\x1b" "M";
    for (size_t p = 0; p < paginas_.size(); ++p) {
        if (p > 0) job += '\f';
        for (int n = 0; n < paginas_[p].size(); ++n) {
            QString t = paginas_[p][n];
            while (t.endsWith(QLatin1Char(' '))) t.chop(1);
            // The codes of the line's styled texts at their places, a text's
            // end before the next one's start.
            std::vector<std::pair<int, QByteArray>> codigos;
            if (p < estilos_.size())
                for (const TrechoEstilo &e : estilos_[p])
                    if (e.linha == n + 1) {
                        codigos.push_back({2 * (e.coluna - 1) + 1, LigaEstilos(e.estilos)});
                        codigos.push_back({2 * (e.coluna - 1 + e.tamanho), DesligaEstilos(e.estilos, PassoPadrao)});
                    }
            std::stable_sort(codigos.begin(), codigos.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            int feito = 0;
            for (const auto &[onde, bytes] : codigos) {
                const int ate = std::min(int(t.size()), onde / 2);
                if (ate > feito) job += Windows1252(t.mid(feito, ate - feito));
                feito = std::max(feito, ate);
                job += bytes;
            }
            if (feito < t.size()) job += Windows1252(t.mid(feito));
            job += "\r\n";
        }
    }
    job += '\f';
    QByteArray todas;
    for (int c = 0; c < std::max(1, Copias); ++c) todas += job;
    return todas;
}

void TMatrixPrinter::enviaFila(const QByteArray &bytes) const {
    // The queue gets the bytes as they are; its name goes as an argument,
    // never through a shell.
    QStringList args;
    if (!Destino.nome.isEmpty()) args << QStringLiteral("-d") << Destino.nome;
    args << QStringLiteral("-o") << QStringLiteral("raw");
    QProcess lp;
    lp.start(QStringLiteral("lp"), args);
    if (!lp.waitForStarted(10000))
        throw data::Exception(QStringLiteral("Não há fila de impressão nesta estação (o comando lp não está "
                                             "disponível): nada foi impresso. Para um arquivo, escolha \"Imprimir "
                                             "para arquivo (PDF)\"."));
    lp.write(bytes);
    lp.closeWriteChannel();
    if (!lp.waitForFinished(60000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString erro = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        throw data::Exception(QStringLiteral("A impressora recusou o trabalho%1").arg(erro.isEmpty() ? "." : ": " + erro));
    }
}

void EnviaAoDispositivo(const QString &dispositivo, const QList<QByteArray> &partes) {
    const QByteArray caminho = QFile::encodeName(dispositivo);
    struct stat st {};
    // Only a device or FIFO that is there: a mistyped name must never
    // create or overwrite a file.
    if (::stat(caminho.constData(), &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)))
        throw data::Exception(
            QStringLiteral("O dispositivo de impressão \"%1\" não existe ou não é uma porta de impressora.").arg(dispositivo));
    const int fd = ::open(caminho.constData(), O_WRONLY | O_NOCTTY);
    if (fd < 0)
        throw data::Exception(QStringLiteral("Não foi possível abrir o dispositivo \"%1\": %2")
                                  .arg(dispositivo, os::TextoErroSistema(errno)));
    for (const QByteArray &bytes : partes) {
        qsizetype feito = 0;
        while (feito < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + feito, size_t(bytes.size() - feito));
            if (n < 0) {
                if (errno == EINTR) continue;
                const QString erro = os::TextoErroSistema(errno);
                ::close(fd);
                throw data::Exception(QStringLiteral("Falha ao enviar ao dispositivo \"%1\": %2").arg(dispositivo, erro));
            }
            feito += n;
        }
    }
    ::close(fd);
}

void TMatrixPrinter::gravaPdf() const {
    // Each page as the printer lays it: 10 characters per inch across, the
    // job's lines per inch down, in a fixed-pitch font.
    const double lpp = TamanhoQteLPP == TLinhasPolegada::Oito ? 8.0 : 6.0;
    const QSizeF pagina(TamanhoQteColunas / 10.0 * 25.4 + 20, TamanhoQteLinhas / lpp * 25.4 + 20);
    QPdfWriter w(Destino.nome);
    w.setPageSize(QPageSize(pagina, QPageSize::Millimeter));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setResolution(600);
    QPainter p;
    if (!p.begin(&w)) throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(Destino.nome));
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(int(600 / lpp * 0.8));
    p.setFont(f);
    const double passo = 600 / 10.0, linha = 600 / lpp, margem = 10 / 25.4 * 600;
    const QFontMetricsF fm(f, &w);
    for (int c = 0; c < std::max(1, Copias); ++c)
        for (size_t i = 0; i < paginas_.size(); ++i) {
            if (c > 0 || i > 0) w.newPage();
            for (int l = 0; l < paginas_[i].size(); ++l) {
                const QString &t = paginas_[i][l];
                for (int k = 0; k < t.size(); ++k)
                    if (t[k] != QLatin1Char(' '))
                        p.drawText(QPointF(margem + k * passo, margem + l * linha + fm.ascent()), QString(t[k]));
            }
        }
    p.end();
}

void TMatrixPrinter::EnviaBytes(const QByteArray &bytes) {
    switch (Destino.tipo) {
    case DestinoImpressao::Fila: enviaFila(bytes); return;
    case DestinoImpressao::Dispositivo: EnviaAoDispositivo(Destino.nome, {bytes}); return;
    case DestinoImpressao::Pdf: break;
    }
    // The text's pages (form feeds) and lines (CR LF) on a page as large as
    // its longest line and its longest page.
    QStringDecoder dec("windows-1252");
    const QString texto = dec.decode(bytes);
    const auto guardadas = paginas_;
    const int linhas = TamanhoQteLinhas, colunas = TamanhoQteColunas, copias = Copias;
    paginas_.clear();
    int maxLinhas = 1, maxColunas = 1;
    for (const QString &pagina : texto.split(QLatin1Char('\f'))) {
        QStringList l = pagina.split(QStringLiteral("\r\n"));
        while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        if (l.isEmpty() && !paginas_.empty()) continue;
        for (const QString &x : l) maxColunas = std::max(maxColunas, int(x.size()));
        maxLinhas = std::max(maxLinhas, int(l.size()));
        paginas_.push_back(l);
    }
    TamanhoQteLinhas = maxLinhas;
    TamanhoQteColunas = maxColunas;
    Copias = 1;
    auto volta = qScopeGuard([&] {
        paginas_ = guardadas;
        TamanhoQteLinhas = linhas;
        TamanhoQteColunas = colunas;
        Copias = copias;
    });
    gravaPdf();
}

void TMatrixPrinter::Fechar() {
    if (!aberto_) return;
    aberto_ = false;
    switch (Destino.tipo) {
    case DestinoImpressao::Pdf: gravaPdf(); break;
    case DestinoImpressao::Dispositivo: EnviaAoDispositivo(Destino.nome, {Bytes()}); break;
    case DestinoImpressao::Fila: enviaFila(Bytes()); break;
    }
}

} // namespace print
