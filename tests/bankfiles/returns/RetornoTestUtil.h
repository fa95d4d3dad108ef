// Helpers of the return reader tests: records built from positions, fixture
// files, a batch of items to match against, and rows in a comparable form.
#pragma once

#include "bankfiles/remittance/ChaveItemRemessa.h"
#include "frame/K40213_QV52704.h"
#include "frame/U_Datamodule_Library.h"
#include "bankfiles/returns/RespostaCnab240.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "bankfiles/returns/RetornoComum.h"

#include <QFile>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

struct pg_conn;

namespace rettest {

// The library started and working on the given connection, as after the
// host's hand-over (the exports start the library when it is not yet).
inline void AnexaConexao(pg_conn *conexao) {
    frame::IniciaBiblioteca();
    DataModule_Library->Database1->Close();
    DataModule_Library->Database1->SetHandle(conexao);
}

// A fixed-width record: blanks, with texts put at 1-based positions.
class Registro {
public:
    explicit Registro(int tamanho = 240) : s_(tamanho, ' ') {}
    Registro &Em(int pos, const QString &texto) {
        if (s_.size() < pos - 1 + texto.size())
            s_ = s_.leftJustified(pos - 1 + texto.size(), ' ');
        s_.replace(pos - 1, texto.size(), texto);
        return *this;
    }
    Registro &Corta(int tamanho) {
        s_.truncate(tamanho);
        return *this;
    }
    operator QString() const { return s_; }
    QString Texto() const { return s_; }

private:
    QString s_;
};

// CNAB 240 records of a Banco do Brasil return.
inline QString CabCnab(const QString &banco = "001") { return Registro().Em(1, banco).Em(8, "0").Em(143, "2"); }
inline QString LoteCnab() { return Registro().Em(1, "001").Em(8, "1").Em(12, "01"); }
inline QString TrlCnab(const QString &t) { return Registro().Em(1, "001").Em(8, t); }
// A segment A of the item, paid on 15/01/2026; tests spoil one field.
inline Registro SegACnab(const QString &item) {
    Registro r;
    r.Em(1, "001").Em(8, "3").Em(14, "A").Em(15, "0").Em(21, "237").Em(24, "01234").Em(29, "5")
        .Em(30, "000000123456").Em(42, "7").Em(44, "FORNECEDOR").Em(74, item).Em(94, "15012026")
        .Em(155, "15012026").Em(163, "000000000150000").Em(231, "00");
    return r;
}

inline QString CaminhoFixture(const QString &nome) {
    return QStringLiteral(ERP_FIXTURES_DIR "/returns/") + nome;
}

inline QStringList LinhasFixture(const QString &nome) {
    QFile f(CaminhoFixture(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return retorno::LinhasDoArquivo(f.readAll());
}

// The batch items the fixtures refer to: item number -> title key, modality key.
struct Lote {
    std::map<qlonglong, std::pair<qlonglong, qlonglong>> itens;
    std::set<qlonglong> transferencias;   // transfer items between own accounts
    std::map<QString, qlonglong> rastreios;   // tracking code -> modality key
    std::map<qlonglong, qlonglong> itemDaModalidade;   // modality key -> item (Q_LocalizaPagamento)
    QList<QPair<int, QVariant>> buscas;   // what was looked up
    std::map<qlonglong, retorno::FavorecidoItem> favorecidos;   // item -> its payee, where the batch knows it
    retorno::Localizador Localizador() {
        return [this](retorno::TipoBusca t, const QVariant &chave) -> std::optional<retorno::ItemLocalizado> {
            std::optional<retorno::ItemLocalizado> item = Busca(t, chave);
            if (item && t != retorno::TipoBusca::RastreamentoModalidade) {
                auto f = favorecidos.find(chave.toLongLong());
                if (f != favorecidos.end())
                    item->favorecido = f->second;
            }
            return item;
        };
    }

private:
    std::optional<retorno::ItemLocalizado> Busca(retorno::TipoBusca t, const QVariant &chave) {
        buscas.append({int(t), chave});
        if (t == retorno::TipoBusca::RastreamentoModalidade) {
            auto r = rastreios.find(chave.toString());
            if (r == rastreios.end())
                return std::nullopt;
            return retorno::ItemLocalizado{{}, r->second, {}};
        }
        if (t == retorno::TipoBusca::ItemTransferencia) {
            if (!transferencias.count(chave.toLongLong()))
                return std::nullopt;
            return retorno::ItemLocalizado{{}, {}, chave.toLongLong()};
        }
        auto it = itens.find(chave.toLongLong());
        if (t != retorno::TipoBusca::ItemEletronico || it == itens.end())
            return std::nullopt;
        return retorno::ItemLocalizado{it->second.first, it->second.second, {}};
    }
};

inline QDate D(int d, int m, int y) { return QDate(y, m, d); }

// The items of brasil.ret and its siblings.
inline Lote LoteDasFixtures() {
    Lote l;
    for (qlonglong i = 101; i <= 107; ++i)
        l.itens[i] = {5000 + (i - 100), 7000 + (i - 100)};
    l.itens[123] = {5123, 7123};
    return l;
}

// The fixtures' items with the transfer 108.
inline Lote LoteComTransferencia() {
    Lote l = LoteDasFixtures();
    l.transferencias.insert(108);
    return l;
}

// The fixtures' items with the transfer 108 and the slip tracked as
// "000000000012345" (modality 7003 of item 103).
inline Lote LoteCompleto() {
    Lote l = LoteComTransferencia();
    l.rastreios["000000000012345"] = 7003;
    l.itemDaModalidade[7003] = 103;
    return l;
}

// Every column of the grid, "NAME=value" one per line (for readable diffs),
// each value written by the column's type.
template <class Valor> QString DescreveCom(Valor valor) {
    QString r;
    for (const auto &c : retorno::ColunasRetorno()) {
        const QVariant v = valor(QString::fromLatin1(c.nome));
        QString t;
        if (!v.isValid() || v.isNull())
            t = QStringLiteral("<vazio>");
        else if (v.metaType() == QMetaType::fromType<data::Currency>())
            t = v.value<data::Currency>().Redonda().ToText();
        else if (c.tipo == 'N')
            t = data::Currency::FromDouble(v.toDouble()).Redonda().ToText();
        else if (c.tipo == 'D')
            t = (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate()).toString("dd/MM/yyyy");
        else
            t = v.toString().isEmpty() ? QStringLiteral("<vazio>") : v.toString();
        r += QString::fromLatin1(c.nome) + "=" + t + "\n";
    }
    return r;
}

inline QString Descreve(const QVariantMap &colunas) {
    return DescreveCom([&](const QString &n) { return colunas.value(n); });
}

// Expected row: the given columns, every other column empty.
inline QString Esperado(const QVariantMap &m) { return Descreve(m); }

// The amount each item asks in a CNAB 240 file, at the positions the reader
// takes its amount paid from (the answer above copies a credit's amount asked
// there): item key -> amount.
inline std::map<qlonglong, data::Currency> ValoresDoArquivo(const QStringList &arquivo,
                                                            const retorno::LayoutCnab240 &layout) {
    std::map<qlonglong, data::Currency> valores;
    for (const QString &l : arquivo) {
        const retorno::SegmentoCnab240 *s = layout.SegmentoDaLinha(l);
        if (l.mid(7, 1) == "3" && s && !(s->codigo == 'J' && l.mid(17, 2) == "52")) {
            const auto chave = remessa::LeSeuNumero(l.mid(s->item.de - 1, s->item.ate - s->item.de + 1));
            const QString v = l.mid(s->valorPagamento.de - 1, s->valorPagamento.ate - s->valorPagamento.de + 1);
            if (chave)
                valores[chave->sequencial] = data::Currency::FromCents(v.toLongLong());
        }
    }
    return valores;
}

// A run as the host screen makes it: the screen's TipoRetorno before the run
// and its Q_LocalizaPagamento.
inline retorno::ResultadoRetorno Le(retorno::LeitorRetorno &leitor, const QStringList &linhas, Lote &lote,
                                    int tipoInicial = 0) {
    retorno::LinhasEmMemoria fonte(linhas);
    retorno::Consultas c;
    c.localizador = lote.Localizador();
    c.tipoRetornoInicial = tipoInicial;
    c.localizaPagamento = [&lote](const QVariant &modalidade) {
        auto it = lote.itemDaModalidade.find(modalidade.toLongLong());
        return it == lote.itemDaModalidade.end() ? QStringLiteral("0") : QString::number(it->second);
    };
    return retorno::Processa(fonte, leitor, c);
}

// A run read to its end without warnings.
inline void ConfereConcluida(const retorno::ResultadoRetorno &r) {
    ASSERT_EQ(r.fim, retorno::ResultadoRetorno::Concluido) << r.mensagem.toStdString();
    EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join("\n").toStdString();
}

// The screen as a payment confirmation leaves it: the given TipoRetorno, its
// caption and Processa Retorno enabled.
inline void ConfereConfirmacaoDePagamentos(const retorno::ResultadoRetorno &r, int tipo) {
    EXPECT_EQ(r.TipoRetorno, tipo);
    EXPECT_EQ(r.Label8, QString("Confirmação de Pagamentos"));
    EXPECT_TRUE(r.bProcessa);
}

// The row of the given ID, described; a placeholder text when there is none.
inline QString LinhaDe(const retorno::ResultadoRetorno &r, qint64 id) {
    for (const retorno::LinhaRetorno &l : r.linhas)
        if (l.ID == id)
            return Descreve(l.Colunas());
    return QStringLiteral("(sem linha %1)").arg(id);
}

inline QList<qint64> IdsDe(const retorno::ResultadoRetorno &r) {
    QList<qint64> ids;
    for (const retorno::LinhaRetorno &l : r.linhas)
        ids << l.ID;
    return ids;
}

inline QStringList SituacoesDe(const retorno::ResultadoRetorno &r) {
    QStringList s;
    for (const retorno::LinhaRetorno &l : r.linhas)
        s << l.SITUACAO;
    return s;
}

inline QString Poe(QString linha, int pos, const QString &texto) {
    return linha.replace(pos - 1, texto.size(), texto);
}

// What a bank sends back for a CNAB 240 remittance, with the code the bank
// gives each item (found by the item's reference; "??" without one).
inline QStringList RespostaDoBanco(const QStringList &remessa, const QDate &efetivado,
                                   const std::function<QString(qlonglong)> &codigo,
                                   const retorno::LayoutCnab240 &layout = retorno::LayoutBrasil()) {
    return retorno::RespostaCnab240(remessa, layout, efetivado,
                                    [&](int, const std::optional<remessa::ChaveItem> &chave) {
                                        return chave ? codigo(chave->sequencial) : QStringLiteral("??");
                                    });
}

} // namespace rettest
