-- The receiving times in use, read as the client record is shown, without
-- a pass over every client.
CREATE INDEX ix_cliente_horario_recebimento ON vorna_fin.cliente (horario_recebimento)
  WHERE horario_recebimento IS NOT NULL;
