-- Endorsements ("V"), approvals ("A") and rejections ("R") of the items of the
-- payables approval: payable titles, bank movements, collection instructions
-- and occurrences. Exactly one of the four keys is set. Written only by
-- pkg_titulo_pagar_aprovacao; the id grows with time.
CREATE TABLE vorna_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao     numeric(12) PRIMARY KEY DEFAULT nextval('vorna_fin.sq_titulo_pagar_aprovacao'),
  tipo                          varchar(1)  NOT NULL CHECK (tipo IN ('V', 'A', 'R')),
  usuario                       varchar(30) NOT NULL,
  data                          timestamp(0) NOT NULL,
  sequencial_titulo_pagar       numeric(12),
  sequencial_movimento_bancario numeric(12),
  sequencial_instrucao_receber  numeric(12),
  id_historico_ocorrencia       numeric(12),
  CHECK (num_nonnulls(sequencial_titulo_pagar, sequencial_movimento_bancario,
                      sequencial_instrucao_receber, id_historico_ocorrencia) = 1)
);
CREATE INDEX titulo_pagar_aprovacao_titulo ON vorna_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);
CREATE INDEX titulo_pagar_aprovacao_movimento ON vorna_fin.titulo_pagar_aprovacao (sequencial_movimento_bancario);
CREATE INDEX titulo_pagar_aprovacao_instrucao ON vorna_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber);
CREATE INDEX titulo_pagar_aprovacao_ocorrencia ON vorna_fin.titulo_pagar_aprovacao (id_historico_ocorrencia);
