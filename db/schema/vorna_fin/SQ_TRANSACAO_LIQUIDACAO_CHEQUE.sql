-- Keys of the liquidation of received cheques that pay a write-off: the
-- liquidation itself and its write-off type row.
CREATE SEQUENCE vorna_fin.sq_transacao_liquidacao_cheque START 1000;
CREATE SEQUENCE vorna_fin.sq_transacao_tipo_baixa_cheque START 1000;
CREATE SEQUENCE vorna_fin.sq_transacao_pagar_cheques START 1000;
