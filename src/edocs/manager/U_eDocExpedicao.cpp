// Shipping files of the manager: an invoice's shipping data written in the
// text layout its client chose. Fixed width ("F") or separated by ";" ("P"),
// "|" ("I") or "," ("T"), Windows-1252, every line ended by CR LF. Numbers
// and date-times are written as the database's to_char writes them with the
// layout's format (the server is asked only for masks beyond the manager's
// own rules); everything else is formatted here. Each column's text is
// worked out once per distinct value.
#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "platform/os/Shell.h"
#include "platform/print/MatrixPrinter.h"
#include "platform/ui/Classes.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {

data::TDatabase *BancoExpedicao() { return data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); }

enum class Familia { TextoFixo, Data, Hora, Zeros, Outra };

Familia FamiliaDaColuna(const QString &nome) {
    if (nome.startsWith(QLatin1String("Texto Fixo"))) return Familia::TextoFixo;
    if (nome.startsWith(QLatin1String("Data"))) return Familia::Data;
    if (nome.contains(QLatin1String("HORA"), Qt::CaseInsensitive)) return Familia::Hora;
    if (nome.startsWith(QLatin1String("Zeros"))) return Familia::Zeros;
    return Familia::Outra;
}

bool ColunaNumerica(const data::TField &f) {
    return f.DataType() == data::TFieldType::ftFloat || f.DataType() == data::TFieldType::ftCurrency ||
           f.DataType() == data::TFieldType::ftBCD;
}

// A text that reads as a whole date in the program's short date format
// (day, month and a four-digit year in its order).
bool LeData(const QString &texto, QDate &data) {
    // most values are no date: told apart before any parsing
    if (texto.size() < 8 || !texto.contains(QLatin1Char('/'))) return false;
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QString formato = ui::FormatSettings().ShortDateFormat.toLower();
    if (formato != QLatin1String("dd/mm/yyyy")) {
        data = QDate::fromString(texto.trimmed(), QString(formato).replace(QLatin1Char('m'), QLatin1Char('M')));
        return data.isValid();
    }
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch()) return false;
    data = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return data.isValid();
}

// The text through an edit mask whose blank is " ": "0", "9", "#", "L",
// "l", "A", "a", "C" and "c" take the text's next character (a blank once it
// runs out), any other character is written as it is (the text's own copy of
// it, when it comes next, is taken with it); "\" writes the next character
// as it is; "!", ">" and "<" change nothing here; what follows a ";" is the
// mask's options.
QString AplicaMascaraEdicao(QString mascara, const QString &texto) {
    if (const int corte = mascara.indexOf(QLatin1Char(';')); corte >= 0) mascara.truncate(corte);
    static const QString vagas = QStringLiteral("09#LlAaCc");
    QString saida;
    qsizetype j = 0;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        QChar c = mascara[i];
        if (c == QLatin1Char('!') || c == QLatin1Char('>') || c == QLatin1Char('<')) continue;
        if (c == QLatin1Char('\\') && i + 1 < mascara.size()) {
            c = mascara[++i];
        } else if (vagas.contains(c)) {
            saida += j < texto.size() ? texto[j++] : QLatin1Char(' ');
            continue;
        }
        saida += c;
        if (j < texto.size() && texto[j] == c) ++j;
    }
    return saida;
}

} // namespace

void TF_eDoc::formatoLayoutExpedicao(QString &Formato, qint64 IdLayout) {
    Formato = BancoExpedicao()
                  ->ExecuteScalar(QStringLiteral("SELECT FORMATO FROM VORNA_VEN.LAYOUT_ARQUIVO_EXP_REC\n"
                                                 " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = CAST($1 AS NUMERIC)"),
                                  {IdLayout})
                  .toString();
}

void TF_eDoc::completarComEspacos(const QString &Mascara, const QVariant &Valor, QString &Resultado) {
    QString texto = Valor.isNull() ? QString() : Valor.toString();
    if (texto.isEmpty()) texto = QStringLiteral(" ");
    Resultado = texto.leftJustified(Mascara.size(), QLatin1Char(' '), true);
}

void TF_eDoc::gerarArquivoExpedicaoTexto(data::TDataSet &Consulta, const QString &Tipo, qint64 IdLayout,
                                         const QString &Arquivo) {
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw data::Exception(QStringLiteral("Não foi possível criar o arquivo %1.").arg(Arquivo));
    leiturasLayoutExpedicao = 0;
    const bool fixo = Tipo == QLatin1String("F");
    QChar separador;
    if (Tipo == QLatin1String("P")) separador = QLatin1Char(';');
    else if (Tipo == QLatin1String("I")) separador = QLatin1Char('|');
    else if (Tipo == QLatin1String("T")) separador = QLatin1Char(',');
    if (!fixo && separador.isNull()) return; // a kind this writer does not write: an empty file

    // The formats of the layout's fields by position (from 1 in their order),
    // read once for the whole file.
    QStringList formatos;
    {
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT C.FORMATO FROM VORNA_VEN.LAYOUT_EXP_REC_CAMPOS C\n"
                                    "  JOIN VORNA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP V ON V.CAMPO = C.CAMPO\n"
                                    " WHERE C.ID_LAYOUT_ARQUIVO_EXP_REC = CAST(:ID_LAYOUT AS NUMERIC)\n"
                                    " ORDER BY C.ORDEM"));
        q.ParamByName(QStringLiteral("ID_LAYOUT")).SetValue(IdLayout);
        q.Open();
        ++leiturasLayoutExpedicao;
        for (; !q.Eof(); q.Next()) formatos << q.Fields(0)->AsString();
    }
    // The same conversion asked again within a file is answered from here.
    QHash<QString, QString> convertidos;
    auto convertido = [&convertidos](QChar tipo, const QString &mascara, const QString &valor, auto &&converte) {
        const QString chave = tipo + mascara + QChar(0x1f) + valor;
        auto it = convertidos.constFind(chave);
        if (it != convertidos.constEnd()) return *it;
        QString r;
        converte(r);
        convertidos.insert(chave, r);
        return r;
    };
    auto numero = [&](const QString &mascara, const QVariant &valor) {
        return convertido(QLatin1Char('N'), mascara, valor.toString(),
                          [&](QString &r) { formatarNumeroMascara(mascara, r, valor); });
    };
    auto dataHora = [&](const QString &valor, const QString &mascara) {
        return convertido(QLatin1Char('D'), mascara, valor,
                          [&](QString &r) { formatarDataMascara(valor, mascara, r); });
    };
    // The last step every text value goes through: a date is rewritten by the
    // format as a date pattern; else, with a "9" in the format, the format is
    // the value's edit mask.
    auto valorFinal = [&](const QString &base, const QString &formato, bool textoFixo, bool comMascara) {
        QDate d;
        if (LeData(base, d)) return data::FormatDateTime(formato, QDateTime(d, QTime(0, 0)));
        if (comMascara && !textoFixo && formato.contains(QLatin1Char('9'))) return AplicaMascaraEdicao(formato, base);
        return base;
    };

    const int colunas = Consulta.FieldCount();
    // what each column is, read once
    QStringList nomes;
    std::vector<Familia> familias;
    for (int i = 0; i < colunas; ++i) {
        nomes << QString::number(i + 1) + QStringLiteral(" - ") + Consulta.Fields(i)->FieldName();
        familias.push_back(FamiliaDaColuna(Consulta.Fields(i)->FieldName()));
    }
    while (formatos.size() < colunas) formatos << QString();
    // What column i of the line gets from the field's value.
    auto peca = [&](int i, const data::TField &campo) {
        campoAtualExpedicao = nomes[i];
        const QString &formato = formatos[i];
        const Familia familia = familias[size_t(i)];
        QString item;
        if (ColunaNumerica(campo)) {
            if (campo.IsNull() && formato.startsWith(QLatin1Char('9')))
                item = QStringLiteral(" ");
            else
                item = numero(formato, campo.Value());
            if (Tipo == QLatin1String("T") && i > 0) item.replace(QLatin1Char(','), QLatin1Char('.'));
        } else if (Tipo == QLatin1String("T")) {
            QString base;
            if (familia == Familia::TextoFixo || familia == Familia::Zeros) base = formato;
            else if (familia == Familia::Hora) base = dataHora(campo.AsString(), formato);
            else base = QString(campo.AsString()).replace(QLatin1Char(','), QLatin1Char('.'));
            item = valorFinal(base, formato, familia == Familia::TextoFixo, false);
            if (i > 0) item.replace(QLatin1Char(','), QLatin1Char('.'));
        } else if (fixo || i == 0) {
            QString base;
            if (familia == Familia::TextoFixo) base = formato;
            else if (familia == Familia::Data) base = campo.AsString();
            else if (familia == Familia::Hora) base = dataHora(campo.AsString(), formato);
            else if (formato.isEmpty() || (formato[0] != QLatin1Char('0') && formato[0] != QLatin1Char('9')))
                completarComEspacos(formato, campo.Value(), base);
            else
                base = numero(formato, campo.IsNull() ? QVariant(0) : campo.Value());
            item = valorFinal(base, formato, familia == Familia::TextoFixo, true);
            if (!fixo) item = item.trimmed();
        } else {
            QString base;
            if (familia == Familia::TextoFixo) base = QString(formato).replace(separador, QLatin1Char(' '));
            else if (familia == Familia::Hora) base = dataHora(campo.AsString(), formato);
            else if (familia == Familia::Zeros) base = formato;
            else base = QString(campo.AsString()).replace(QLatin1Char(','), QLatin1Char('.'));
            item = valorFinal(base, formato, familia == Familia::TextoFixo, true).trimmed();
        }
        if (fixo) return item;
        if (i > 0) item.prepend(separador);
        return item.trimmed();
    };
    // Windows-1252 is ISO-8859-1 outside 0x80-0x9F: such texts go byte for
    // byte (one character is one byte: a line is its pieces' bytes)
    auto emBytes = [](const QString &texto) {
        for (const QChar c : texto)
            if (c.unicode() > 0xFF || (c.unicode() >= 0x80 && c.unicode() < 0xA0)) return print::Windows1252(texto);
        return texto.toLatin1();
    };
    // A column's piece is a function of the field's value alone: each value
    // met is worked out once per column (the memory starts again past a
    // bound, for columns whose values never repeat). Values are told apart
    // by the server's text, read in place; a value held in memory instead
    // (a record being edited) goes by its text as the dataset shows it, in
    // a memory of its own, since the two forms of one value differ.
    struct Memoria {
        QHash<QByteArray, QByteArray> pecas;
        void Limita() {
            if (pecas.size() >= 4096) pecas.clear();
        }
    };
    std::vector<Memoria> doServidor(static_cast<size_t>(colunas)), emMemoria(static_cast<size_t>(colunas));
    std::vector<const data::TField *> campos;
    for (int i = 0; i < colunas; ++i) campos.push_back(Consulta.Fields(i));
    // A fixed text (and the zeros of a separated file) is the format itself:
    // its field is never read.
    std::vector<bool> constante(static_cast<size_t>(colunas), false);
    for (int i = 0; i < colunas; ++i)
        constante[size_t(i)] =
            !ColunaNumerica(*campos[size_t(i)]) &&
            (familias[size_t(i)] == Familia::TextoFixo ||
             (familias[size_t(i)] == Familia::Zeros && (Tipo == QLatin1String("T") || (!fixo && i > 0))));
    // the value of the row before (and which memory it came from), most often the same
    std::vector<QByteArray> anteriores(static_cast<size_t>(colunas));
    std::vector<const Memoria *> origemAnterior(static_cast<size_t>(colunas), nullptr);
    std::vector<QByteArray> pecasAnteriores(static_cast<size_t>(colunas));
    std::vector<bool> temAnterior(static_cast<size_t>(colunas), false), repete(static_cast<size_t>(colunas), false);
    QByteArray textoProprio;
    constexpr qsizetype kBloco = 1 << 16;
    QByteArray bytes;
    bytes.reserve(kBloco + 4096);
    for (; !Consulta.Eof(); Consulta.Next()) {
        for (int i = 0; i < colunas; ++i) {
            const size_t c = size_t(i);
            const data::TField &campo = *campos[c];
            if (constante[c] && temAnterior[c]) {
                bytes += pecasAnteriores[c];
                continue;
            }
            QByteArrayView texto;
            Memoria *memoria = &doServidor[c];
            if (!constante[c] && !campo.RawText(texto)) {
                textoProprio = campo.AsString().toUtf8();
                texto = textoProprio;
                memoria = &emMemoria[c];
            }
            // compared with the row before only while the column repeats
            if (!repete[c] || memoria != origemAnterior[c] || texto != QByteArrayView(anteriores[c])) {
                auto it = memoria->pecas.constFind(QByteArray::fromRawData(texto.data(), texto.size()));
                if (it == memoria->pecas.constEnd()) {
                    memoria->Limita();
                    it = memoria->pecas.insert(texto.toByteArray(), emBytes(peca(i, campo)));
                }
                repete[c] = temAnterior[c] && it->constData() == pecasAnteriores[c].constData();
                if (!repete[c]) pecasAnteriores[c] = *it;
                anteriores[c] = it.key();
                origemAnterior[c] = memoria;
                temAnterior[c] = true;
            }
            bytes += pecasAnteriores[c];
        }
        bytes += "\r\n";
        if (bytes.size() >= kBloco) {
            arquivo.write(bytes);
            bytes.resize(0);
        }
    }
    arquivo.write(bytes);
    if (!arquivo.flush())
        throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(Arquivo));
}

void TF_eDoc::abrirConsultaExpedicao(data::TQuery &Consulta, qint64 IdNotaFiscal, qint64 IdLayout) {
    data::TQuery campos;
    campos.SetSQLText(QStringLiteral("SELECT C.CAMPO, V.DESCRICAO FROM VORNA_VEN.LAYOUT_EXP_REC_CAMPOS C\n"
                                     "  JOIN VORNA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP V ON V.CAMPO = C.CAMPO\n"
                                     " WHERE C.ID_LAYOUT_ARQUIVO_EXP_REC = CAST(:ID_LAYOUT AS NUMERIC)\n"
                                     " ORDER BY C.ORDEM"));
    campos.ParamByName(QStringLiteral("ID_LAYOUT")).SetValue(IdLayout);
    campos.Open();
    // The catalogue's field names are column names of the view; anything
    // else is refused before it reaches the statement.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList colunas;
    QHash<QString, int> vezes;
    for (; !campos.Eof(); campos.Next()) {
        const QString campo = campos.FieldByName(QStringLiteral("CAMPO")).AsString();
        if (!identificador.match(campo).hasMatch())
            throw data::Exception(QStringLiteral("O campo \"%1\" do layout não é um campo válido.").arg(campo));
        QString nome = campos.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // a field used twice (two fixed texts) keeps its family in a name of its own
        if (const int n = ++vezes[nome]; n > 1) nome += QStringLiteral(" (%1)").arg(n);
        colunas << campo + QStringLiteral(" AS \"") + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                       QLatin1Char('"');
    }
    if (colunas.isEmpty())
        throw data::Exception(QStringLiteral("O layout %1 não possui campos configurados.").arg(IdLayout));
    Consulta.Close();
    Consulta.SetSQLText(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
                        QStringLiteral("\n  FROM VORNA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC\n"
                                       " WHERE ID_NOTA_FISCAL = CAST(:ID_NOTA_FISCAL AS NUMERIC)\n"
                                       " ORDER BY ORDEM_ITEM"));
    Consulta.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(IdNotaFiscal);
    Consulta.Open();
}

QString TF_eDoc::gerarArquivoExpedicaoNota(qint64 IdNotaFiscal, qint64 IdLayout) {
    QString formato;
    formatoLayoutExpedicao(formato, IdLayout);
    const QString numero =
        BancoExpedicao()
            ->ExecuteScalar(QStringLiteral("SELECT NUMERO_NOTA FROM VORNA_NFE.NOTA_FISCAL\n"
                                           " WHERE ID_NOTA_FISCAL = CAST($1 AS NUMERIC)"),
                            {IdNotaFiscal})
            .toString();
    if (numero.isEmpty()) throw data::Exception(QStringLiteral("Nota fiscal %1 não encontrada.").arg(IdNotaFiscal));
    data::TQuery consulta;
    abrirConsultaExpedicao(consulta, IdNotaFiscal, IdLayout);
    const QString arquivo = os::PastaTemporariaPrivada() + QStringLiteral("EXPEDICAO_NF") + numero + QStringLiteral(".txt");
    gerarArquivoExpedicaoTexto(consulta, formato, IdLayout, arquivo);
    return arquivo;
}
