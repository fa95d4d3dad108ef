#include "bankfiles/returns/RetornoComum.h"

#include "bankfiles/remittance/RemessaComum.h"

namespace retorno {

const QString MsgArquivoRemessa =
    QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
const QString MsgArquivoVazio =
    QStringLiteral("O arquivo retorno está vazio: não há itens para processar.");
const QString RotuloPagamentos = QStringLiteral("Confirmação de Pagamentos");
const QString RotuloAgendamento = QStringLiteral("Confirmação de Agendamento");

// ------------------------------------------------------------ grid row

const std::vector<ColunaRetorno> &ColunasRetorno() {
    static const std::vector<ColunaRetorno> colunas = {
        {"ID", 'N', 0},
        {"SITUACAO", 'T', 26},
        {"CGC", 'T', 26},
        {"FORNECEDOR", 'T', 26},
        {"BANCO", 'N', 0},
        {"AGENCIA", 'T', 26},
        {"DIGITO_AGENCIA", 'T', 26},
        {"CONTA_CORRENTE", 'N', 0},
        {"DIGITO_CONTA_CORRENTE", 'T', 26},
        {"CAMPO_TOTAL", 'T', 51},
        {"NUMERO_PAGAMENTO", 'T', 26},
        {"TIPO", 'T', 1},
        {"VALOR_DOCUMENTO", 'N', 0},
        {"VALOR_PAGAMENTO", 'N', 0},
        {"TIPO_DOCUMENTO", 'N', 0},
        {"FORMA_PAGAMENTO", 'N', 0},
        {"DATA_VENCIMENTO", 'D', 0},
        {"DATA_PAGAMENTO", 'D', 0},
        {"IR1", 'T', 26},
        {"IR2", 'T', 26},
        {"IR3", 'T', 26},
        {"IR4", 'T', 26},
        {"IR5", 'T', 26},
        {"NUMERO_TITULO", 'T', 26},
        {"CODIGO_BANCO", 'N', 0},
        {"ID_TITULO_PAGAR_MODALIDADE", 'N', 0},
        {"PROCESSAR", 'N', 0},
        {"AGENDAMENTO", 'N', 0},
    };
    return colunas;
}

static QVariant Texto(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }
static QVariant Dia(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }

QVariantMap LinhaRetorno::Colunas() const {
    QVariantMap m;
    m["ID"] = ID;
    m["SITUACAO"] = Texto(SITUACAO);
    m["CGC"] = Texto(CGC);
    m["FORNECEDOR"] = Texto(FORNECEDOR);
    m["BANCO"] = BANCO;
    m["AGENCIA"] = Texto(AGENCIA);
    m["DIGITO_AGENCIA"] = Texto(DIGITO_AGENCIA);
    m["CONTA_CORRENTE"] = CONTA_CORRENTE;
    m["DIGITO_CONTA_CORRENTE"] = Texto(DIGITO_CONTA_CORRENTE);
    m["CAMPO_TOTAL"] = Texto(CAMPO_TOTAL);
    m["NUMERO_PAGAMENTO"] = Texto(NUMERO_PAGAMENTO);
    m["TIPO"] = Texto(TIPO);
    m["VALOR_DOCUMENTO"] = VALOR_DOCUMENTO;
    m["VALOR_PAGAMENTO"] = VALOR_PAGAMENTO;
    m["TIPO_DOCUMENTO"] = TIPO_DOCUMENTO;
    m["FORMA_PAGAMENTO"] = FORMA_PAGAMENTO;
    m["DATA_VENCIMENTO"] = Dia(DATA_VENCIMENTO);
    m["DATA_PAGAMENTO"] = Dia(DATA_PAGAMENTO);
    m["IR1"] = Texto(IR1);
    m["IR2"] = Texto(IR2);
    m["IR3"] = Texto(IR3);
    m["IR4"] = Texto(IR4);
    m["IR5"] = Texto(IR5);
    m["NUMERO_TITULO"] = Texto(NUMERO_TITULO);
    m["CODIGO_BANCO"] = CODIGO_BANCO;
    m["ID_TITULO_PAGAR_MODALIDADE"] = ID_TITULO_PAGAR_MODALIDADE;
    m["PROCESSAR"] = PROCESSAR;
    m["AGENDAMENTO"] = AGENDAMENTO;
    return m;
}

QString NumeroTexto(const QVariant &v) {
    if (!v.isValid() || v.isNull())
        return {};
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (ok)
        return QString::number(n);
    const double f = v.toDouble(&ok);
    return ok ? QString::number(qlonglong(f)) : v.toString();
}

QString FormaDadosBancarios(const LinhaRetorno &l) {
    return NumeroTexto(l.BANCO) + "/" + l.AGENCIA + "-" + l.DIGITO_AGENCIA + "/" +
           NumeroTexto(l.CONTA_CORRENTE) + "-" + l.DIGITO_CONTA_CORRENTE;
}

QString FormaNome(const LinhaRetorno &l) { return NumeroTexto(l.BANCO) + "/" + l.FORNECEDOR; }

// ------------------------------------------------------------ conversions

QString SomenteNumeros(const QString &texto) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

qlonglong SomenteNumerosValor(const QString &texto) {
    const QString d = SomenteNumeros(texto);
    if (d.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong n = d.toLongLong(&ok);
    return ok ? n : 0;
}

static bool SoDigitos(const QString &s) {
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

QString Execucao::Cru(const QString &linha, int de, int ate) {
    if (de < 1 || ate < de || de > linha.size())
        return {};
    return linha.mid(de - 1, ate - de + 1);
}

static QString Posicoes(int de, int ate) {
    return de == ate ? QStringLiteral("posição %1").arg(de)
                     : QStringLiteral("posições %1-%2").arg(de).arg(ate);
}

void Execucao::FalhaCampo(const QString &nomeCampo, int de, int ate, const QString &texto,
                          const QString &esperado) {
    Falha(QStringLiteral("Arquivo retorno inválido na linha %1: o campo %2 (%3) contém \"%4\", "
                         "que não é %5.\nO processamento do arquivo foi interrompido.")
              .arg(numeroLinha)
              .arg(nomeCampo, Posicoes(de, ate), texto, esperado));
}

QVariant Execucao::Numero(const QString &linha, int de, int ate, const QString &nomeCampo) {
    const QString t = Campo(linha, de, ate);
    if (t.isEmpty())
        return {};
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!SoDigitos(t) || !ok)
        FalhaCampo(nomeCampo, de, ate, t, QStringLiteral("um número"));
    return n;
}

double Execucao::Valor(const QString &linha, int de, int ate, const QString &nomeCampo) {
    const QString t = Campo(linha, de, ate);
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!SoDigitos(t) || !ok)
        FalhaCampo(nomeCampo, de, ate, t, QStringLiteral("um valor"));
    return double(n) / 100.0;
}

static QDate DataDigitos(const QString &t, OrdemData ordem) {
    const int tamanho = ordem == OrdemData::DDMMAAAA || ordem == OrdemData::AAAAMMDD ? 8 : 6;
    if (t.size() != tamanho || !SoDigitos(t))
        return {};
    switch (ordem) {
    case OrdemData::DDMMAAAA:
        return QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    case OrdemData::AAAAMMDD:
        return QDate(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    case OrdemData::DDMMAA:
        return QDate(2000 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    case OrdemData::AAMMDD:
        return QDate(2000 + t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
    }
    return {};
}

QDate Execucao::DataOpcional(const QString &texto, OrdemData ordem) {
    const QString t = texto.trimmed();
    if (!t.isEmpty() && t.count(QLatin1Char('0')) == t.size())
        return {};
    return DataDigitos(t, ordem);
}

QDate Execucao::Data(const QString &texto, int de, int ate, const QString &nomeCampo, OrdemData ordem) {
    const QDate d = DataDigitos(texto.trimmed(), ordem);
    if (!d.isValid())
        FalhaCampo(nomeCampo, de, ate, texto.trimmed(), QStringLiteral("uma data válida"));
    return d;
}

// ------------------------------------------------------------ run state

void Execucao::DefineTipo(int tipo, const QString &rotulo) {
    TipoRetorno = tipo;
    tipoDefinido = true;
    DefineRotulo(rotulo);
}

void Execucao::DefineRotulo(const QString &rotulo) {
    Label8 = rotulo;
    labelDefinido = true;
}

void Execucao::Aviso(const QString &texto) { avisos << texto; }

void Execucao::Recusa(const QString &mensagem) { throw RecusaArquivo{mensagem}; }

void Execucao::Falha(const QString &mensagem) { throw ErroArquivo{mensagem}; }

// ------------------------------------------------------------ the procedure

ResultadoRetorno Processa(const QStringList &linhas, LeitorRetorno &leitor, const Localizador &loc,
                          const LocalizaPagamento &localizaPagamento) {
    ResultadoRetorno r;
    bool vazio = true;
    for (const QString &l : linhas)
        if (!l.trimmed().isEmpty()) {
            vazio = false;
            break;
        }
    if (vazio) {
        r.fim = ResultadoRetorno::Vazio;
        r.mensagem = MsgArquivoVazio;
        r.bProcessa = false;
        return r;
    }

    Execucao ex;
    ex.contagemLinhas = int(linhas.size());
    ex.localizador = loc;
    ex.localizaPagamento = localizaPagamento;
    try {
        leitor.Inicio(ex);
        int i = 0;
        if (leitor.LeCabecalho()) {
            ex.numeroLinha = 1;
            leitor.Cabecalho(linhas.value(0), ex);
            i = 1;
        }
        while (i < linhas.size()) {
            if (leitor.LimitaPelaContagem() && ex.contador >= ex.contagemLinhas - 2)
                break;
            const QString &linha = linhas[i++];
            ex.numeroLinha = i;
            std::optional<Detalhe> d = leitor.Classifica(linha, ex);
            if (!d)
                continue;
            std::optional<ItemLocalizado> item;
            if (d->chave.isValid() && !d->chave.isNull() && loc) {
                item = loc(d->busca, d->chave);
                if (!item && d->tambemTransferencia && d->busca == TipoBusca::ItemEletronico) {
                    item = loc(TipoBusca::ItemTransferencia, d->chave);
                    if (item)
                        d->busca = TipoBusca::ItemTransferencia;
                }
            }
            if (item) {
                LinhaRetorno row;
                row.ID = ex.contador + 1;
                leitor.Preenche(*d, *item, row, ex);
                r.linhas.push_back(std::move(row));
            }
            ex.contador++;
        }
        leitor.Final(ex);
        r.fim = ResultadoRetorno::Concluido;
        r.bProcessa = ex.bProcessa;
    } catch (const RecusaArquivo &e) {
        r.fim = ResultadoRetorno::Recusado;
        r.mensagem = e.mensagem;
        r.linhas.clear();
        r.bProcessa = false;
        return r;
    } catch (const ErroArquivo &e) {
        r.fim = ResultadoRetorno::Erro;
        r.mensagem = e.mensagem;
        // a half-read file must not be processed
        r.bProcessa = false;
    }
    if (ex.tipoDefinido)
        r.TipoRetorno = ex.TipoRetorno;
    if (ex.labelDefinido)
        r.Label8 = ex.Label8;
    r.avisos = ex.avisos;
    return r;
}

QStringList LinhasDoArquivo(const QByteArray &conteudo) {
    // one character per byte, so positions are the file's positions
    QStringList linhas = remessa::DecodificaWindows1252(conteudo).split('\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (QString &l : linhas)
        if (l.endsWith('\r'))
            l.chop(1);
    return linhas;
}

} // namespace retorno
